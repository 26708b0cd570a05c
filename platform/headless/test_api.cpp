// The test API: user input through the core's input rules, and the window state read back.
#include <win32_test.h>

#include "../core/core.h"
#include "hooks.h"

using namespace w32;

namespace win32_test {

namespace {

// Builds the test's view of a menu tree. Each item keeps its text and id, and a popup item's
// children come from recursing into its popup handle, so a bar with one popup holding two items
// yields one entry with two children. An unknown handle gives an empty list, which also ends the
// recursion.
std::vector<MenuItemInfo> menuItems(HMENU menu) {
    std::vector<MenuItemInfo> items;
    if (const Menu* m = findMenu(menu))
        for (const MenuItem& item : m->items)
            items.push_back({item.text, item.id, (item.flags & MF_POPUP) ? menuItems(item.popup) : std::vector<MenuItemInfo>{}});
    return items;
}

}  // namespace

// Resets the core state first, then replaces each hook record with a fresh default. That empties
// the message box log, drops the idle and dialog handlers, puts the screen back to 1920 x 1080 and
// turns the lax mode off.
void reset() {
    resetState();
    headlessHooks() = HeadlessHooks();
    fileFaults() = FileFaults();
    downloadSettings() = DownloadSettings();
    w32::laxAsWine() = false;
}

void setScreenSize(int width, int height) {
    headlessHooks().screenWidth = width;
    headlessHooks().screenHeight = height;
}

// The flag is cleared together with the new handler, so a loop that ran out of input earlier does
// not look exhausted before the new handler has been asked.
void setIdleHandler(std::function<bool()> onIdle) {
    headlessHooks().onIdle = std::move(onIdle);
    headlessHooks().idleExhausted = false;
}

bool idleExhausted() { return headlessHooks().idleExhausted; }

// A missing control short-circuits to false without calling the input rule, which is the same
// answer a refused click gives.
bool click(int controlId) {
    HWND button = control(controlId);
    return button && userClick(button);
}

bool chooseMenu(int itemId) { return userChooseMenu(mainWindow(), static_cast<UINT_PTR>(itemId)); }

bool type(int controlId, const std::string& textCp1250) {
    HWND edit = control(controlId);
    return edit && userType(edit, textCp1250);
}

bool typeInto(HWND edit, const std::string& textCp1250) { return userType(edit, textCp1250); }

void close() { userClose(mainWindow()); }

void setMessageBoxHandler(std::function<int(const MessageBoxCall&)> answer) {
    headlessHooks().answerMessageBox = std::move(answer);
}

const std::vector<MessageBoxCall>& messageBoxes() { return headlessHooks().messageBoxes; }

void setFileDialogHandler(std::function<std::string(const FileDialogCall&)> answer) {
    headlessHooks().answerFileDialog = std::move(answer);
}

// Replaces the whole fault record, so counting starts again from this call and a hit left over
// from an earlier setting is forgotten.
void failFileCall(int n) { fileFaults() = FileFaults{n, 0, false}; }

bool fileFaultHit() { return fileFaults().hit; }

void setDownloadTrust(const std::string& caFile) { downloadSettings().trustFile = caFile; }

void redirectDownloads(const std::string& host, int port) {
    downloadSettings().connectTo = host + ":443:127.0.0.1:" + std::to_string(port);
}

// Seconds become milliseconds, so 30 gives 30000, and timeoutsFixed records that the test set
// them.
void setDownloadTimeouts(long connectSeconds, long stallSeconds) {
    downloadSettings().connectMilliseconds = connectSeconds * 1000;
    downloadSettings().stallMilliseconds = stallSeconds * 1000;
    downloadSettings().timeoutsFixed = true;
}

void laxAsWine(bool on) {
    w32::laxAsWine() = on;
}

// Takes the front of the top-level list, so top-level windows created later never become the main
// window. It is null before any window exists.
HWND mainWindow() {
    const auto& topLevels = state().topLevels;
    return topLevels.empty() ? nullptr : topLevels.front();
}

std::vector<HWND> children(HWND parent) {
    const Window* p = findWindow(parent);
    return p ? p->children : std::vector<HWND>{};
}

// An unknown window yields a value-initialised record. Enabled means WS_DISABLED is absent, and
// without a font the height is 0 and the face is empty.
ControlInfo info(HWND window) {
    const Window* w = findWindow(window);
    if (!w) return ControlInfo{};
    const Font* font = findFont(w->font);
    return ControlInfo{w->className, w->text, w->id, w->x, w->y, w->width, w->height, w->style, w->exStyle,
                       (w->style & WS_VISIBLE) != 0, (w->style & WS_DISABLED) == 0, isReadOnly(*w),
                       font ? font->height : 0, font ? font->face : ""};
}

HWND control(int id) { return GetDlgItem(mainWindow(), id); }

// Right and bottom are the position plus the size, so x 100 with width 640 gives right 740. An
// unknown window gives all zeros.
RECT windowRect(HWND window) {
    const Window* w = findWindow(window);
    if (!w) return RECT{0, 0, 0, 0};
    return RECT{w->x, w->y, w->x + w->width, w->y + w->height};
}

RECT clientRect(HWND window) {
    RECT r{0, 0, 0, 0};
    GetClientRect(window, &r);
    return r;
}

std::string windowTitle(HWND window) {
    const Window* w = findWindow(window);
    return w ? w->text : "";
}

std::vector<MenuItemInfo> menuBar(HWND window) {
    const Window* w = findWindow(window);
    return w ? menuItems(w->menu) : std::vector<MenuItemInfo>{};
}

ColourAnswer askColours(HWND control) {
    Colours c = w32::askColours(control);
    return ColourAnswer{c.brush != nullptr, c.brushColour, c.textColour, c.backColour};
}

COLORREF classBackground(HWND window) {
    const Window* w = findWindow(window);
    return w ? brushColour(w->classBackground) : CLR_INVALID;
}

int menuBarHeight() { return w32::menuBarHeight(); }

}  // namespace win32_test
