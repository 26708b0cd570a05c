// The core's records: windows, classes, menus and graphics objects, kept by handle value.
#pragma once

#include <windows.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace w32 {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    HINSTANCE instance = nullptr;
    HBRUSH background = nullptr;
};

enum class Kind { TopLevel, Button, Edit, Static, Other };

struct Window {
    HWND handle = nullptr;
    HWND parent = nullptr;
    std::string className;
    Kind kind = Kind::Other;
    WNDPROC proc = nullptr;
    HBRUSH classBackground = nullptr;
    std::string text;  // code page 1250
    DWORD style = 0, exStyle = 0;
    int id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    HMENU menu = nullptr;
    HFONT font = nullptr;
    std::vector<HWND> children;
    void* native = nullptr;  // the display's widget, owned by the driver
};

struct MenuItem {
    UINT flags = 0;
    UINT_PTR id = 0;
    HMENU popup = nullptr;
    std::string text;
};

struct Menu {
    bool popup = false;
    std::vector<MenuItem> items;
};

struct Font {
    int height = 0, width = 0, weight = 0;
    bool italic = false, underline = false, strikeOut = false;
    DWORD charSet = 0, pitchAndFamily = 0;
    std::string face;
};

struct DeviceContext {
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF backColour = RGB(255, 255, 255);
};

struct State {
    std::map<std::string, WindowClass> classes;  // by lower-case name: class names ignore case
    std::map<HWND, Window> windows;
    std::vector<HWND> topLevels;  // in creation order
    std::map<HMENU, Menu> menus;
    std::map<HBRUSH, COLORREF> brushes;
    std::map<HFONT, Font> fonts;
    std::map<HDC, DeviceContext> dcs;
    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    int modalDepth = 0;  // message boxes and file dialogs up; the main window takes no input meanwhile
};

State& state();
// Forgets everything but the brushes and fonts, and keeps handle values unique, so a stale
// handle never names a new object.
void resetState();
std::uintptr_t newHandleValue();

template <class Handle>
Handle newHandle() {
    return reinterpret_cast<Handle>(newHandleValue());
}

Window* findWindow(HWND window);
Menu* findMenu(HMENU menu);
const Font* findFont(HFONT font);
// COLORREF of a brush handle, or CLR_INVALID.
COLORREF brushColour(HBRUSH brush);

}  // namespace w32
