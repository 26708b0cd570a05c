#include "results_file.h"

#include <string>

#include <commdlg.h>
#include <windows.h>

namespace {

constexpr int kResultsFieldId = 401;
const char kFilter[] = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";

#ifdef _WIN32
const char kSeparators[] = "\\/";
#else
const char kSeparators[] = "/";
#endif

struct FileAction {
    DWORD flags;
    BOOL(WINAPI* dialog)(LPOPENFILENAMEA);
    int (*move)(HWND field, const char* path);
    const char* failure;
};

// Indexed by the save flag.
const FileAction kActions[] = {
    {OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, GetOpenFileNameA, LoadFile,
     "Load of file failed."},
    {OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, GetSaveFileNameA,
     SaveFile, "Save file failed."},
};

std::string FolderOf(const char* path) {
    std::string name = path;
    std::size_t separator = name.find_last_of(kSeparators);
    if (separator == std::string::npos) return ".";
    return name.substr(0, separator + 1);
}

bool WriteWhole(const char* name, const char* bytes, DWORD length) {
    HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    bool complete = WriteFile(file, bytes, length, &written, NULL) && written == length &&
                    FlushFileBuffers(file);
    bool closed = CloseHandle(file) != 0;
    return complete && closed;
}

// The text goes to a new file beside the target, which takes the target's name only once it is
// complete on disk: a failure at any step leaves the former file as it was. A read-only target
// stays too: Windows' replace would refuse it, Wine's replaces it, so the program asks first.
bool WriteReplacing(const char* path, const char* bytes, DWORD length) {
    DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return false;
    char temporary[MAX_PATH];
    if (!GetTempFileNameA(FolderOf(path).c_str(), "wyn", 0, temporary)) return false;
    bool replaced = WriteWhole(temporary, bytes, length) &&
                    MoveFileExA(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced) DeleteFileA(temporary);
    return replaced;
}

}  // namespace

int DoFileOpenSave(HWND window, int save) {
    const FileAction& action = kActions[save ? 1 : 0];
    char path[260];
    path[0] = '\0';
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = window;
    ofn.lpstrFilter = kFilter;
    ofn.nFilterIndex = 0;
    ofn.lpstrFile = path;
    ofn.nMaxFile = sizeof(path);
    ofn.lpstrDefExt = "txt";
    ofn.Flags = action.flags;
    if (!action.dialog(&ofn)) return 1;
    if (action.move(GetDlgItem(window, kResultsFieldId), path)) return 1;
    MessageBoxA(window, action.failure, "Error", MB_ICONEXCLAMATION);
    return 0;
}

int SaveFile(HWND field, const char* path) {
    int length = GetWindowTextLengthA(field);
    // An empty field would only empty the file.
    if (length == 0) return 0;
    char* block = static_cast<char*>(GlobalAlloc(GPTR, length + 1));
    if (!block) return 0;
    int result = GetWindowTextA(field, block, length + 1) != 0 &&
                 WriteReplacing(path, block, static_cast<DWORD>(length));
    GlobalFree(block);
    return result;
}

int LoadFile(HWND field, const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return 0;
    DWORD size = GetFileSize(file, NULL);
    char* block = size == INVALID_FILE_SIZE ? NULL : static_cast<char*>(GlobalAlloc(GPTR, size + 1));
    int result = 0;
    DWORD read = 0;
    if (block && ReadFile(file, block, size, &read, NULL)) {
        // The text ends at the first NUL, the one after the content if there is no other.
        block[size] = '\0';
        result = SetWindowTextA(field, block) != 0;
    }
    GlobalFree(block);
    CloseHandle(file);
    return result;
}
