// Test-only access to the headless backend: the test plays the user and reads the window state back.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

namespace win32_test {
void reset();                                // forget every window, class, menu, queued message, hook, file fault and download setting (brushes and fonts stay, as GDI objects of the process)
void setScreenSize(int width, int height);  // what GetSystemMetrics(SM_CXSCREEN/SM_CYSCREEN) reports; default 1920 x 1080
// Called by GetMessageA whenever the queue is empty: the test acts as the user here (click, type, close...).
// If it returns false, or returns true but posted nothing, GetMessageA returns 0 (the loop ends) and idleExhausted() becomes true.
void setIdleHandler(std::function<bool()> onIdle);
bool idleExhausted();
// User input. Each returns whether the input reached the program (false: control missing, hidden, disabled,
// read-only field, or a modal message box / dialog is up).
bool click(int controlId);              // a visible enabled BUTTON child of the main window with that id: posts WM_COMMAND(BN_CLICKED, id)
bool chooseMenu(int itemId);            // an item of the main window's menu bar: posts WM_COMMAND(id), lParam 0
bool type(int controlId, const std::string& textCp1250);  // appends to an editable EDIT child with that id; "\r\n" or "\n" typed gives CR LF; sends EN_CHANGE
bool typeInto(HWND edit, const std::string& textCp1250);  // the same for a control without a usable id (the panes have id 0)
void close();                           // the close box: WM_CLOSE to the main window
struct MessageBoxCall { HWND owner; std::string text; std::string caption; UINT flags; };
// Answers MessageBoxA; the default handler returns IDOK. Every call is logged.
void setMessageBoxHandler(std::function<int(const MessageBoxCall&)> answer);
const std::vector<MessageBoxCall>& messageBoxes();
// Open and save dialogs: the answer is the chosen path, the empty string cancels. The default handler cancels.
struct FileDialogCall { HWND owner; bool save; std::string filter; std::string defExt; DWORD flags; };
void setFileDialogHandler(std::function<std::string(const FileDialogCall&)> answer);
// File calls (CreateFileA, GetFileSize, ReadFile, WriteFile, FlushFileBuffers, CloseHandle,
// GetTempFileNameA, MoveFileExA) are counted from here on; the nth fails as if the system refused
// it (a failing WriteFile writes half first, like a full disk). 0 turns it off.
void failFileCall(int n);
bool fileFaultHit();                     // whether the failing call came since failFileCall
// The download: the certificate authorities to trust instead of the system's, a host whose
// connections go to 127.0.0.1:port instead (the URL and the certificate's name check stay as
// they are), and the connect and stalled-transfer time-outs in seconds, which then hold
// whatever the program sets with InternetSetOptionA.
void setDownloadTrust(const std::string& caFile);
void redirectDownloads(const std::string& host, int port);
void setDownloadTimeouts(long connectSeconds, long stallSeconds);
// On: where Wine lets through what Windows refuses, the layer does too, so that a test shows
// what the program checks itself. As Wine's urlmon, the download answers S_OK to every transfer
// whose response headers arrived, whatever its status and however it ended (a cut body, a
// stall), and a failure from the callback's OnResponse stops nothing; as Wine's MoveFileExA,
// MOVEFILE_REPLACE_EXISTING replaces a read-only file.
void laxAsWine(bool on);
// Reading state back
HWND mainWindow();                       // the first top-level window created
std::vector<HWND> children(HWND parent); // in creation order
struct ControlInfo {
    std::string className; std::string text;  // text in code page 1250
    int id; int x, y, width, height;          // client coordinates of the parent
    DWORD style, exStyle; bool visible, enabled, readOnly;
    int fontHeight; std::string fontFace;      // 0 / "" when no font was set
};
ControlInfo info(HWND window);
HWND control(int id);                    // first child of the main window with that id, or NULL
RECT windowRect(HWND window);            // screen rectangle of a top-level window
RECT clientRect(HWND window);
std::string windowTitle(HWND window);
struct MenuItemInfo { std::string text; UINT_PTR id; std::vector<MenuItemInfo> items; };  // popups carry items
std::vector<MenuItemInfo> menuBar(HWND window);
struct ColourAnswer { bool brush; COLORREF brushColour; COLORREF textColour; COLORREF backColour; };
// Asks the parent's window procedure for a control's colours the way the display does
// (WM_CTLCOLORSTATIC for STATIC and read-only EDIT, WM_CTLCOLOREDIT otherwise).
ColourAnswer askColours(HWND control);
COLORREF classBackground(HWND window);   // colour of the class background brush
int menuBarHeight();                      // height the layer gives the menu bar (GetClientRect of the main window shrinks by it once SetMenu ran)
}  // namespace win32_test
