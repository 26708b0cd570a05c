// What the core's files share with each other and with the backends.
#pragma once

#include "state.h"

#include <string>

namespace w32 {

// Built-in control classes "BUTTON", "EDIT" and "STATIC".
void registerSystemClasses(State& s);
bool isReadOnly(const Window& window);
bool isEnabled(const Window& window);
bool isVisible(const Window& window);

// Sends WM_COMMAND (notification << 16 | id, control) to the control's parent.
void notifyParent(const Window& control, WORD notification);

// The colours a control's parent answers to WM_CTLCOLORSTATIC / WM_CTLCOLOREDIT, as a paint asks them.
struct Colours {
    HBRUSH brush;
    COLORREF brushColour;  // CLR_INVALID when there is no brush
    COLORREF textColour;
    COLORREF backColour;
};
Colours askColours(HWND control);

// Frame sizes around a client rectangle: how far each edge of the window lies outside it.
RECT nonClientFrame(DWORD style, DWORD exStyle, bool menu);
int menuBarHeight();
// The client size of a window from its outer size, style and menu.
void clientSize(const Window& window, int& width, int& height);

// User input, shared by the display and the test API. Each returns whether the input reached the program.
bool userClick(HWND button);
bool userChooseMenu(HWND topLevel, UINT_PTR id);
bool userType(HWND edit, const std::string& textCp1250);
bool userReplaceText(HWND edit, const std::string& textCp1250);
bool userClose(HWND topLevel);

// A modal dialog is up while one of these lives.
struct ModalScope {
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// The folder a file path names its file in: "." for a bare name.
std::string folderOf(const std::string& path);
// A regular file without any write permission: Windows' read-only attribute.
bool isReadOnlyFile(const std::string& utf8Name);

// Test-only, set through the headless test API: the file calls are counted, and the one
// numbered failAt (from 1; 0 for none) fails as if the system had refused it.
struct FileFaults {
    int failAt = 0;
    int counted = 0;
    bool hit = false;
};
FileFaults& fileFaults();

// How the download reaches its server. The program runs on the defaults and its own
// time-outs (InternetSetOptionA); only tests change the rest, to trust their own certificate
// authority, reach a server on 127.0.0.1 and keep short time-outs whatever the program sets.
struct DownloadSettings {
    std::string trustFile;  // "" for the system's trust store
    std::string connectTo;  // "host:443:127.0.0.1:port", or "" to connect where the URL says
    long connectMilliseconds = 30000;  // to set up the connection, TLS included
    long stallMilliseconds = 30000;    // a transfer that moves nothing for this long fails
    bool timeoutsFixed = false;        // set by a test: the program's own time-outs are ignored
};
DownloadSettings& downloadSettings();

// Test-only: where Wine's calls let through what Windows' refuse, the layer does as Wine does, so
// that a test shows what the program checks itself. The download answers S_OK to every transfer
// whose response headers arrived, whatever its status and however it ended, and stops for no
// failure of the callback; MoveFileExA replaces a read-only file.
bool& laxAsWine();

}  // namespace w32
