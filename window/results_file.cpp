#include "results_file.h"

#include <optional>
#include <string>

#include <commdlg.h>
#include <windows.h>

#include "read_only.h"
#include "results_field.h"

namespace {

constexpr int kResultsFieldId = 401;
const char kFilter[] = "Text Files (*.txt)\0*.txt\0All Files (*.*)\0*.*\0";

// What a failed save or open tells the user.
struct Failure {
    std::string text;
    const char* caption;
};

const Failure kSaveFailed = {"Save file failed.", "Error"};
const Failure kLoadFailed = {"Load of file failed.", "Error"};

Failure FileTooLarge() {
    return {"Plik jest za duży dla pola „Najdłużej oczekiwane zestawy”, które mieści najwyżej " +
                std::to_string(kResultsFieldBound) + " znaków, więc nie został otwarty.",
            "Błąd"};
}

std::optional<Failure> Save(HWND field, const char* path) {
    if (SaveFile(field, path)) return std::nullopt;
    return kSaveFailed;
}

std::optional<Failure> ReadInto(HWND field, HANDLE file) {
    DWORD sizeHigh = 0;
    const DWORD size = GetFileSize(file, &sizeHigh);
    if (size == INVALID_FILE_SIZE) return kLoadFailed;
    // Checked before anything is read, so that a file too large for the field takes no memory.
    if (sizeHigh != 0 || size > kResultsFieldBound) return FileTooLarge();
    char* block = static_cast<char*>(GlobalAlloc(GPTR, size + 1));
    if (!block) return kLoadFailed;
    std::optional<Failure> failure = kLoadFailed;
    DWORD read = 0;
    // Fewer bytes than the size, from a file cut meanwhile, would show a cut text as the file.
    if (ReadFile(file, block, size, &read, NULL) && read == size) {
        // The text ends at the first NUL, the one after the content if there is no other.
        block[size] = '\0';
        if (SetWindowTextA(field, block)) failure = std::nullopt;
    }
    GlobalFree(block);
    return failure;
}

std::optional<Failure> Open(HWND field, const char* path) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
    if (file == INVALID_HANDLE_VALUE) return kLoadFailed;
    std::optional<Failure> failure = ReadInto(field, file);
    CloseHandle(file);
    return failure;
}

struct FileAction {
    DWORD flags;
    BOOL(WINAPI* dialog)(LPOPENFILENAMEA);
    std::optional<Failure> (*move)(HWND field, const char* path);
};

// Indexed by the save flag.
const FileAction kActions[] = {
    {OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, GetOpenFileNameA, Open},
    {OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, GetSaveFileNameA, Save},
};

// The folder that holds the file, by the system's own reading of the path; empty when there
// is none.
std::string FolderOf(const char* path) {
    char full[MAX_PATH];
    char* name = NULL;
    DWORD length = GetFullPathNameA(path, MAX_PATH, full, &name);
    if (length == 0 || length >= MAX_PATH || !name) return "";
    return std::string(full, static_cast<std::size_t>(name - full));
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
// complete on disk: a failure at any step leaves the former file as it was, a read-only one too.
bool WriteReplacing(const char* path, const char* bytes, DWORD length) {
    if (IsReadOnly(path)) return false;
    const std::string folder = FolderOf(path);
    char temporary[MAX_PATH];
    if (folder.empty() || !GetTempFileNameA(folder.c_str(), "wyn", 0, temporary)) return false;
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
    const std::optional<Failure> failure = action.move(GetDlgItem(window, kResultsFieldId), path);
    if (!failure) return 1;
    MessageBoxA(window, failure->text.c_str(), failure->caption, MB_ICONEXCLAMATION);
    return 0;
}

int SaveFile(HWND field, const char* path) {
    int length = GetWindowTextLengthA(field);
    // An empty field would only empty the file; a negative length is a field too long to count.
    if (length <= 0) return 0;
    char* block = static_cast<char*>(GlobalAlloc(GPTR, length + 1));
    if (!block) return 0;
    int result = GetWindowTextA(field, block, length + 1) != 0 &&
                 WriteReplacing(path, block, static_cast<DWORD>(length));
    GlobalFree(block);
    return result;
}

int LoadFile(HWND field, const char* path) { return Open(field, path) ? 0 : 1; }
