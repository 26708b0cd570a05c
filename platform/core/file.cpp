// Whole-file reads and writes and fixed memory blocks over POSIX.
#include "codepage.h"
#include "state.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

using namespace w32;

namespace {

// Open files outlive a reset of the window state, so they keep their own table.
std::map<HANDLE, int>& openFiles() {
    static std::map<HANDLE, int> files;
    return files;
}

int descriptor(HANDLE file) {
    auto it = openFiles().find(file);
    return it == openFiles().end() ? -1 : it->second;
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

}  // namespace

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES, DWORD disposition, DWORD, HANDLE) {
    int flags = openFlags(access, disposition);
    if (!name || flags == -1) return INVALID_HANDLE_VALUE;
    // Names come in code page 1250, as to every ANSI call; the file system holds UTF-8.
    int fd = open(utf8FromCp1250(name).c_str(), flags | O_CLOEXEC, 0666);
    if (fd == -1) return INVALID_HANDLE_VALUE;
    struct stat st;
    // Windows opens no folder without backup semantics.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return INVALID_HANDLE_VALUE;
    }
    HANDLE file = newHandle<HANDLE>();
    openFiles()[file] = fd;
    return file;
}

DWORD WINAPI GetFileSize(HANDLE file, LPDWORD sizeHigh) {
    struct stat st;
    int fd = descriptor(file);
    if (fd == -1 || fstat(fd, &st) != 0) return INVALID_FILE_SIZE;
    auto size = static_cast<std::uint64_t>(st.st_size);
    if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
    return static_cast<DWORD>(size);
}

BOOL WINAPI ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, LPOVERLAPPED) {
    int fd = descriptor(file);
    if (read) *read = 0;
    if (fd == -1 || (!buffer && toRead)) return FALSE;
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
    DWORD done = 0;
    while (done < toWrite) {
        ssize_t n = ::write(fd, static_cast<const char*>(buffer) + done, toWrite - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return FALSE;
        done += static_cast<DWORD>(n);
    }
    if (written) *written = done;
    return TRUE;
}

BOOL WINAPI CloseHandle(HANDLE object) {
    int fd = descriptor(object);
    if (fd == -1) return FALSE;
    openFiles().erase(object);
    return ::close(fd) == 0;
}

HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes) {
    std::size_t n = bytes ? bytes : 1;
    return (flags & GMEM_ZEROINIT) ? std::calloc(n, 1) : std::malloc(n);
}

HGLOBAL WINAPI GlobalFree(HGLOBAL memory) {
    std::free(memory);
    return nullptr;
}
