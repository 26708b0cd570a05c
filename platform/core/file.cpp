// Whole-file reads and writes, temporary names, moves and fixed memory blocks over POSIX.
#include "codepage.h"
#include "core.h"
#include "state.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace w32;

namespace w32 {

FileFaults& fileFaults() {
    static FileFaults faults;
    return faults;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A file without any write permission is what Windows calls read-only: no one, not even an
// administrator, writes, replaces or deletes it before the attribute is cleared.
bool isReadOnlyFile(const std::string& utf8Name) {
    struct stat st;
    return stat(utf8Name.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0222) == 0;
}

}  // namespace w32

namespace {

// Counts one file call; true when the test asked for this one to fail.
bool faultInjected() {
    FileFaults& faults = fileFaults();
    if (faults.failAt == 0 || ++faults.counted != faults.failAt) return false;
    faults.hit = true;
    return true;
}

struct OpenFile {
    int fd;
    dev_t device;
    ino_t inode;
    DWORD access;
    DWORD shareMode;
};

// Open files outlive a reset of the window state, so they keep their own table.
std::map<HANDLE, OpenFile>& openFiles() {
    static std::map<HANDLE, OpenFile> files;
    return files;
}

int descriptor(HANDLE file) {
    auto it = openFiles().find(file);
    return it == openFiles().end() ? -1 : it->second.fd;
}

// Windows refuses an open that asks for what another handle of the file does not share, or
// that does not share what another handle has. Only this process's handles are known.
bool sharingAllows(const struct stat& st, DWORD access, DWORD shareMode) {
    auto refuses = [](DWORD access, DWORD shareMode) {
        return ((access & GENERIC_READ) && !(shareMode & FILE_SHARE_READ)) ||
               ((access & GENERIC_WRITE) && !(shareMode & FILE_SHARE_WRITE));
    };
    for (const auto& entry : openFiles()) {
        const OpenFile& other = entry.second;
        if (other.device != st.st_dev || other.inode != st.st_ino) continue;
        if (refuses(access, other.shareMode) || refuses(other.access, shareMode)) return false;
    }
    return true;
}

int openFlags(DWORD access, DWORD disposition) {
    int flags = (access & GENERIC_READ) && (access & GENERIC_WRITE) ? O_RDWR
                : (access & GENERIC_WRITE)                        ? O_WRONLY
                                                                  : O_RDONLY;
    switch (disposition) {
        case CREATE_NEW: return flags | O_CREAT | O_EXCL;
        case CREATE_ALWAYS: return flags | O_CREAT | O_TRUNC;
        case OPEN_EXISTING: return flags;
        case OPEN_ALWAYS: return flags | O_CREAT;
        case TRUNCATE_EXISTING: return flags | O_TRUNC;
        default: return -1;
    }
}

// A rename is durable only once its folder is.
void syncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd == -1) return;
    fsync(fd);
    ::close(fd);
}

}  // namespace

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD shareMode, LPSECURITY_ATTRIBUTES, DWORD disposition,
                          DWORD, HANDLE) {
    int flags = openFlags(access, disposition);
    if (faultInjected() || !name || flags == -1) return INVALID_HANDLE_VALUE;
    // Names come in code page 1250, as to every ANSI call; the file system holds UTF-8.
    std::string utf8Name = utf8FromCp1250(name);
    if ((access & GENERIC_WRITE) && isReadOnlyFile(utf8Name)) return INVALID_HANDLE_VALUE;
    // Emptied only once the sharing allows the open, as Windows leaves a refused file alone.
    int fd = open(utf8Name.c_str(), (flags & ~O_TRUNC) | O_CLOEXEC, 0666);
    if (fd == -1) return INVALID_HANDLE_VALUE;
    struct stat st;
    // Windows opens no folder without backup semantics.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) || !sharingAllows(st, access, shareMode) ||
        ((flags & O_TRUNC) && ftruncate(fd, 0) != 0)) {
        ::close(fd);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE file = newHandle<HANDLE>();
    openFiles()[file] = {fd, st.st_dev, st.st_ino, access, shareMode};
    return file;
}

DWORD WINAPI GetFileSize(HANDLE file, LPDWORD sizeHigh) {
    struct stat st;
    int fd = descriptor(file);
    if (faultInjected() || fd == -1 || fstat(fd, &st) != 0) return INVALID_FILE_SIZE;
    auto size = static_cast<std::uint64_t>(st.st_size);
    if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size);
}

BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED) {
    int fd = descriptor(file);
    if (read) *read = 0;
    if (faultInjected() || fd == -1 || (!buffer && toRead)) return FALSE;
    DWORD done = 0;
    while (done < toRead) {
        ssize_t n = ::read(fd, static_cast<char*>(buffer) + done, toRead - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return FALSE;
        if (n == 0) break;  // the end of the file is no error: fewer bytes come back
        done += static_cast<DWORD>(n);
    }
    if (read) *read = done;
    return TRUE;
}

BOOL WINAPI WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, LPOVERLAPPED) {
    int fd = descriptor(file);
    if (written) *written = 0;
    if (fd == -1 || (!buffer && toWrite)) return FALSE;
    // An injected failure behaves like a full disk: the first half is written, then it fails.
    bool failing = faultInjected();
    DWORD goal = failing ? toWrite / 2 : toWrite;
    DWORD done = 0;
    while (done < goal) {
        ssize_t n = ::write(fd, static_cast<const char*>(buffer) + done, goal - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<DWORD>(n);
    }
    if (written) *written = done;
    return !failing && done == toWrite;
}

BOOL WINAPI FlushFileBuffers(HANDLE file) {
    int fd = descriptor(file);
    return !faultInjected() && fd != -1 && fsync(fd) == 0;
}

BOOL WINAPI CloseHandle(HANDLE object) {
    int fd = descriptor(object);
    if (fd == -1) return FALSE;
    openFiles().erase(object);
    // The descriptor is gone whatever close reports.
    bool closed = ::close(fd) == 0;
    return !faultInjected() && closed;
}

UINT WINAPI GetTempFileNameA(LPCSTR folder, LPCSTR prefix, UINT unique, LPSTR nameBuffer) {
    if (faultInjected() || !folder || !nameBuffer) return 0;
    std::string start = folder;
    if (start.empty() || start.back() != '/') start += '/';
    start += std::string(prefix ? prefix : "").substr(0, 3);
    auto nameFor = [&](UINT number) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%X", number & 0xFFFF);
        return start + hex + ".TMP";
    };
    auto give = [&](const std::string& name) {
        if (name.size() + 1 > MAX_PATH) return false;
        std::memcpy(nameBuffer, name.c_str(), name.size() + 1);
        return true;
    };
    if (unique != 0) return give(nameFor(unique)) ? unique : 0;
    // Windows starts from the clock; any start will do, each name is tried once.
    static UINT next = static_cast<UINT>(getpid());
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        UINT number = next++ % 0xFFFF + 1;
        std::string name = nameFor(number);
        if (name.size() + 1 > MAX_PATH) return 0;
        int fd = open(utf8FromCp1250(name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd == -1 && errno == EEXIST) continue;
        if (fd == -1) return 0;
        ::close(fd);
        return give(name) ? number : 0;
    }
    return 0;
}

BOOL WINAPI MoveFileExA(LPCSTR existingName, LPCSTR newName, DWORD flags) {
    if (faultInjected() || !existingName || !newName) return FALSE;
    std::string from = utf8FromCp1250(existingName);
    std::string to = utf8FromCp1250(newName);
    struct stat st;
    if (lstat(to.c_str(), &st) == 0) {
        // Windows replaces a file only when asked, never a folder or a read-only file.
        if (!(flags & MOVEFILE_REPLACE_EXISTING) || S_ISDIR(st.st_mode)) return FALSE;
        if (isReadOnlyFile(to) && !laxAsWine()) return FALSE;
    }
    if (rename(from.c_str(), to.c_str()) != 0) return FALSE;
    if (flags & MOVEFILE_WRITE_THROUGH) syncFolder(folderOf(to));
    return TRUE;
}

DWORD WINAPI GetFullPathNameA(LPCSTR name, DWORD size, LPSTR buffer, LPSTR* filePart) {
    if (!name || !*name) return 0;
    std::string path = name;
    if (path[0] != '/') {
        char* cwd = getcwd(nullptr, 0);
        if (!cwd) return 0;
        path = cp1250FromUtf8(cwd) + "/" + path;
        std::free(cwd);
    }
    std::vector<std::string> parts;
    std::size_t start = 1;
    for (std::size_t end; start <= path.size(); start = end + 1) {
        end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
    }
    const std::string last = path.substr(path.rfind('/') + 1);
    const bool endsInFolder = last.empty() || last == "." || last == "..";
    std::string full;
    for (const std::string& part : parts) full += "/" + part;
    if (full.empty() || endsInFolder) full += "/";
    if (full.size() + 1 > size || !buffer) return static_cast<DWORD>(full.size() + 1);
    std::memcpy(buffer, full.c_str(), full.size() + 1);
    if (filePart) *filePart = full.back() == '/' ? nullptr : buffer + full.rfind('/') + 1;
    return static_cast<DWORD>(full.size());
}

BOOL WINAPI DeleteFileA(LPCSTR name) {
    if (!name) return FALSE;
    std::string utf8Name = utf8FromCp1250(name);
    return !isReadOnlyFile(utf8Name) && unlink(utf8Name.c_str()) == 0;
}

DWORD WINAPI GetFileAttributesA(LPCSTR name) {
    struct stat st;
    if (!name) return INVALID_FILE_ATTRIBUTES;
    std::string utf8Name = utf8FromCp1250(name);
    if (stat(utf8Name.c_str(), &st) != 0) return INVALID_FILE_ATTRIBUTES;
    if (S_ISDIR(st.st_mode)) return FILE_ATTRIBUTE_DIRECTORY;
    return isReadOnlyFile(utf8Name) ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL;
}

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    std::size_t n = bytes ? bytes : 1;
    return (flags & GMEM_ZEROINIT) ? std::calloc(n, 1) : std::malloc(n);
}

HGLOBAL WINAPI GlobalFree(HGLOBAL memory) {
    std::free(memory);
    return nullptr;
}
