// The URL download of the Win32 subset, for native builds on our own platform layer.
#pragma once

#include <windows.h>

// Only ever passed as NULL by the program: no caller object, no status callback.
typedef struct IUnknown* LPUNKNOWN;
typedef struct IBindStatusCallback* LPBINDSTATUSCALLBACK;

#define INET_E_DOWNLOAD_FAILURE ((HRESULT)0x800C0008)

// Fetches an https URL synchronously into the file: S_OK when the whole body arrived, an error
// result otherwise. The status callback is not used.
HRESULT WINAPI URLDownloadToFileA(LPUNKNOWN caller, LPCSTR url, LPCSTR fileName, DWORD reserved,
                                  LPBINDSTATUSCALLBACK callback);
