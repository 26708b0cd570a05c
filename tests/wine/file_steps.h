// The user's own file steps, made by the same Win32 calls in both players: the driver runs
// under Wine as a process of its own beside the program, the layer player inside the program's
// process on our layer.
#pragma once

#include <cstring>
#include <vector>

#include <windows.h>

namespace scenario {

inline bool WriteWholeFile(const char* name, const char* bytes) {
    HANDLE file = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD length = static_cast<DWORD>(std::strlen(bytes)), written = 0;
    bool whole = WriteFile(file, bytes, length, &written, NULL) && written == length;
    return CloseHandle(file) && whole;
}

inline std::vector<HANDLE>& HeldFiles() {
    static std::vector<HANDLE> held;
    return held;
}

// As an editor or a download tool has a file open: for writing, sharing only reading.
inline bool HoldOpenForWriting(const char* name) {
    HANDLE file = CreateFileA(name, GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return false;
    HeldFiles().push_back(file);
    return true;
}

inline void ReleaseHeldFiles() {
    for (HANDLE file : HeldFiles()) CloseHandle(file);
    HeldFiles().clear();
}

}  // namespace scenario
