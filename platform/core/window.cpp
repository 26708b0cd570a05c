// Window classes, the window tree and the per-window calls: show, enable, move, texts.
#include "core.h"
#include "driver.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstring>

namespace w32 {

namespace {

// A null text gives an empty string; class names are lowered both when registered and when looked
// up, so "Button" and "BUTTON" name one class.
std::string lowerCase(const char* text) {
    std::string s = text ? text : "";
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Only the lowered names "button", "edit" and "static" give a control kind; any other class is
// Other with WS_CHILD and TopLevel without it.
Kind kindOf(const std::string& className, DWORD style) {
    if (className == "button") return Kind::Button;
    if (className == "edit") return Kind::Edit;
    if (className == "static") return Kind::Static;
    return (style & WS_CHILD) ? Kind::Other : Kind::TopLevel;
}

void setStyleBit(Window& w, DWORD bit, bool on) {
    if (on)
        w.style |= bit;
    else
        w.style &= ~bit;
}

// Unlinks the window from its parent's child list and erases its record from the window map; an
// unknown handle does nothing.
void forget(HWND handle) {
    State& s = state();
    Window* w = findWindow(handle);
    if (!w) return;
    if (Window* parent = findWindow(w->parent)) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), handle), siblings.end());
    }
    s.windows.erase(handle);
}

// Copies at most size - 1 bytes and always ends with a NUL: "Hello" with size 4 leaves "Hel" and
// returns 3. A zero size or a null buffer writes nothing and returns 0.
LRESULT copyText(const std::string& text, WPARAM size, LPARAM buffer) {
    char* out = reinterpret_cast<char*>(buffer);
    if (size == 0 || !out) return 0;
    std::size_t n = std::min<std::size_t>(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return static_cast<LRESULT>(n);
}

}  // namespace

}  // namespace w32

using namespace w32;

// Fails with 0 on a bad structure, an empty name or a name already registered in any letter case.
// The atom is 0xC000 plus the class count after insertion, so the first class gets 0xC001.
ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || wc->cbSize != sizeof(WNDCLASSEXA) || !wc->lpfnWndProc || !wc->lpszClassName) return 0;
    std::string key = lowerCase(wc->lpszClassName);
    auto& classes = state().classes;
    if (key.empty() || classes.count(key)) return 0;
    classes[key] = WindowClass{wc->lpszClassName, wc->style, wc->lpfnWndProc, wc->hInstance, wc->hbrBackground};
    return static_cast<ATOM>(0xC000 + classes.size());
}

// There are no resources: only the stock images exist, each with a fixed handle.
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
    // The name is read as an id: a non-null instance, zero, or a string pointer above 0xFFFF gives
    // null. Id 0x7F00 becomes 0x7F007F00.
    auto id = reinterpret_cast<std::uintptr_t>(name);
    if (instance || id == 0 || id > 0xFFFF) return nullptr;
    return reinterpret_cast<HICON>(0x7F000000 | id);
}

// The high bits differ from LoadIconA's, so an icon and a cursor of one id never share a handle.
HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    auto id = reinterpret_cast<std::uintptr_t>(name);
    if (instance || id == 0 || id > 0xFFFF) return nullptr;
    return reinterpret_cast<HCURSOR>(0x7E000000 | id);
}

HWND WINAPI CreateWindowExA(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y,
                            int width, int height, HWND parent, HMENU menu, HINSTANCE, LPVOID param) {
    State& s = state();
    auto cls = s.classes.find(lowerCase(className));
    if (cls == s.classes.end()) return nullptr;
    bool child = (style & WS_CHILD) != 0;
    if (child && !findWindow(parent)) return nullptr;
    // CW_USEDEFAULT in x or width resets the whole pair, dropping the given y or height too.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (width == CW_USEDEFAULT) width = height = 0;

    HWND handle = newHandle<HWND>();
    Window& w = s.windows[handle];
    w.handle = handle;
    w.parent = child ? parent : nullptr;
    w.className = cls->second.name;
    w.kind = kindOf(cls->first, style);
    w.proc = cls->second.proc;
    w.classBackground = cls->second.background;
    w.text = windowName ? windowName : "";
    w.style = style;
    w.exStyle = exStyle;
    // For a child the menu argument is the control id that GetDlgItem matches; only a top level
    // keeps it as a menu.
    w.id = child ? static_cast<int>(reinterpret_cast<std::intptr_t>(menu)) : 0;
    w.menu = child ? nullptr : menu;
    w.x = x;
    w.y = y;
    w.width = width;
    w.height = height;
    // The window joins the tree and gets its widget before any message, so the window procedure
    // can find it and its parent during WM_NCCREATE and WM_CREATE.
    if (child)
        findWindow(parent)->children.push_back(handle);
    else
        s.topLevels.push_back(handle);
    displayDriver().created(w);

    CREATESTRUCTA cs{param, nullptr, menu, parent, height, width, y, x, static_cast<LONG>(style),
                     windowName, className, exStyle};
    auto lp = reinterpret_cast<LPARAM>(&cs);
    // WM_NCCREATE answering 0 or WM_CREATE answering -1 refuses creation; the half-built window is
    // destroyed and null is returned.
    if (!SendMessageA(handle, WM_NCCREATE, 0, lp) || SendMessageA(handle, WM_CREATE, 0, lp) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    return handle;
}

BOOL WINAPI DestroyWindow(HWND window) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    SendMessageA(window, WM_DESTROY, 0, 0);
    // The window procedure may destroy this window while handling WM_DESTROY, so the record is
    // looked up again.
    w = findWindow(window);
    if (!w) return TRUE;
    // A copy, since each child's DestroyWindow erases that child from this list while the loop
    // runs.
    std::vector<HWND> children = w->children;
    for (HWND c : children) DestroyWindow(c);
    SendMessageA(window, WM_NCDESTROY, 0, 0);
    if ((w = findWindow(window))) displayDriver().destroyed(*w);
    forget(window);
    return TRUE;
}

BOOL WINAPI ShowWindow(HWND window, int command) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    // Any command but SW_HIDE shows the window; the old visibility is returned, and the display
    // hears only of a real change.
    bool visible = command != SW_HIDE;
    setStyleBit(*w, WS_VISIBLE, visible);
    if (visible != wasVisible) displayDriver().changed(*w, Change::Visible);
    return wasVisible;
}

BOOL WINAPI EnableWindow(HWND window, BOOL enable) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    setStyleBit(*w, WS_DISABLED, !enable);
    // True only on a flip: a disabled window (true) being enabled (true) notifies, while disabling
    // it again does not.
    if (wasDisabled == (enable != FALSE)) displayDriver().changed(*w, Change::Enabled);
    return wasDisabled;
}

BOOL WINAPI MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    w->x = x;
    w->y = y;
    w->width = width;
    w->height = height;
    displayDriver().changed(*w, Change::Place);
    return TRUE;
}

BOOL WINAPI UpdateWindow(HWND window) {
    Window* w = findWindow(window);
    if (!w) return FALSE;
    displayDriver().paint(*w);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND window, LPRECT rect) {
    Window* w = findWindow(window);
    if (!w || !rect) return FALSE;
    int width = 0, height = 0;
    clientSize(*w, width, height);
    *rect = RECT{0, 0, width, height};
    return TRUE;
}

// Only direct children are searched, in creation order; the first one with a matching id wins.
HWND WINAPI GetDlgItem(HWND parent, int id) {
    Window* p = findWindow(parent);
    if (!p) return nullptr;
    for (HWND c : p->children)
        if (findWindow(c)->id == id) return c;
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND window) {
    Window* w = findWindow(window);
    return w ? w->id : 0;
}

int WINAPI GetWindowTextA(HWND window, LPSTR buffer, int size) {
    if (!buffer || size <= 0) return 0;
    return static_cast<int>(SendMessageA(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

// A text longer than an int can count reports the most an int holds, never a negative length.
int WINAPI GetWindowTextLengthA(HWND window) {
    const LRESULT length = SendMessageA(window, WM_GETTEXTLENGTH, 0, 0);
    return static_cast<int>(std::clamp<LRESULT>(length, 0, INT_MAX));
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
    return SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findWindow(window);
    if (!w) return 0;
    switch (message) {
        case WM_NCCREATE: return TRUE;
        case WM_SETTEXT: {
            const char* text = reinterpret_cast<const char*>(lParam);
            w->text = text ? text : "";
            displayDriver().changed(*w, Change::Text);
            return TRUE;
        }
        case WM_GETTEXT: return copyText(w->text, wParam, lParam);
        case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
        // A procedure that answers WM_CLOSE itself without calling here keeps its window open.
        case WM_CLOSE: DestroyWindow(window); return 0;
        default: return 0;  // WM_CTLCOLOR* included: 0 leaves the display's default colours
    }
}
