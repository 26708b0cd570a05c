// Whether a file's read-only attribute is set.
#pragma once

#include <windows.h>

// Windows' replace refuses a read-only file, Wine's replaces it: the program asks first, so
// that both keep it.
inline bool IsReadOnly(const char* file) {
    const DWORD attributes = GetFileAttributesA(file);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}
