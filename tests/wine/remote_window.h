// Driving the program's window from a second Win32 process, as a user would: the Wine check's
// driver and the press timer do it alike.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace remote {

// Asked with WM_GETTEXT: for a window of another process GetWindowTextA only reads the title
// that the system keeps, which is not an edit control's current text.
inline std::string TextOf(HWND window) {
    LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    LRESULT copied = SendMessageA(window, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data(), static_cast<std::size_t>(copied));
}

// A message box or file dialog of the program, once it is up: a dialog owned by the main window.
inline HWND FindDialog(HWND main) {
    for (HWND dialog = FindWindowExA(NULL, NULL, "#32770", NULL); dialog;
         dialog = FindWindowExA(NULL, dialog, "#32770", NULL)) {
        if (GetWindow(dialog, GW_OWNER) == main && IsWindowVisible(dialog)) return dialog;
    }
    return NULL;
}

// A file dialog's name field: the edit in its combo box cmb13 (0x47C).
inline BOOL CALLBACK KeepNameField(HWND child, LPARAM found) {
    char className[16] = "";
    GetClassNameA(child, className, sizeof className);
    if (GetDlgCtrlID(child) != 0x47C || _stricmp(className, "Edit") != 0) return TRUE;
    *reinterpret_cast<HWND*>(found) = child;
    return FALSE;
}

inline HWND NameField(HWND dialog) {
    HWND found = NULL;
    EnumChildWindows(dialog, KeepNameField, reinterpret_cast<LPARAM>(&found));
    return found;
}

inline std::string WorkingFolder() {
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, folder);
    return folder;
}

struct Message {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Sent from a thread of its own, so that the sender can answer the dialogs the command shows.
inline DWORD WINAPI SendFromThread(LPVOID parameter) {
    const Message* m = static_cast<const Message*>(parameter);
    SendMessageA(m->window, m->message, m->wParam, m->lParam);
    return 0;
}

// The program's main window once it takes messages, that is after all of its start-up; NULL
// when none did within a minute.
inline HWND WaitForMainWindow() {
    constexpr DWORD kWaitMs = 60000;
    DWORD start = GetTickCount();
    for (DWORD waited = 0; waited < kWaitMs; waited = GetTickCount() - start) {
        if (HWND main = FindWindowA("WindowClass", NULL)) {
            DWORD_PTR ignored;
            if (SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, kWaitMs - waited, &ignored)) return main;
        }
        Sleep(100);
    }
    return NULL;
}

}  // namespace remote
