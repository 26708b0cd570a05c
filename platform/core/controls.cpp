// The built-in controls: BUTTON, EDIT and STATIC share one procedure over DefWindowProcA.
#include "core.h"
#include "driver.h"

namespace w32 {

namespace {

// An unknown handle answers 0 without reaching DefWindowProcA. Font, read-only state and
// single-line edit text are handled here, and every other message goes to DefWindowProcA.
LRESULT CALLBACK controlProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = findWindow(handle);
    if (!w) return 0;
    switch (message) {
        case WM_SETFONT:
            w->font = reinterpret_cast<HFONT>(wParam);
            // Tells the display backend, so that it shows the new font.
            displayDriver().changed(*w, Change::Font);
            return 0;
        case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
        case EM_SETREADONLY:
            // On a button or static control the message is left to DefWindowProcA.
            if (w->kind != Kind::Edit) break;
            if (wParam)
                w->style |= ES_READONLY;
            else
                w->style &= ~static_cast<DWORD>(ES_READONLY);
            displayDriver().changed(*w, Change::ReadOnly);
            return TRUE;
        case WM_SETTEXT:
            // A single-line edit reports a new text; a multi-line one does not.
            if (w->kind == Kind::Edit && !(w->style & ES_MULTILINE)) {
                // The text is stored before EN_CHANGE goes out, so a parent that reads it in its
                // handler sees the new text.
                LRESULT done = DefWindowProcA(handle, message, wParam, lParam);
                notifyParent(*w, EN_CHANGE);
                return done;
            }
            break;
        default: break;
    }
    return DefWindowProcA(handle, message, wParam, lParam);
}

UINT colourMessage(const Window& control) {
    switch (control.kind) {
        // A read-only or disabled edit asks for static colours, so its parent colours it like a
        // label.
        case Kind::Edit: return (isReadOnly(control) || !isEnabled(control)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
        case Kind::Button: return WM_CTLCOLORBTN;
        default: return WM_CTLCOLORSTATIC;
    }
}

}  // namespace

void registerSystemClasses(State& s) {
    for (const char* name : {"BUTTON", "EDIT", "STATIC"}) {
        std::string key = name;
        // Each class is stored under its lowercase name, shifted from 'A'..'Z', for example "EDIT"
        // under "edit".
        for (char& c : key) c = static_cast<char>(c - 'A' + 'a');
        s.classes[key] = WindowClass{name, 0, controlProc, nullptr, nullptr};
    }
}

bool isReadOnly(const Window& window) { return window.kind == Kind::Edit && (window.style & ES_READONLY); }

bool isEnabled(const Window& window) {
    // Walks the window and its ancestors until findWindow finds no parent. One disabled ancestor
    // disables everything below it.
    for (const Window* w = &window; w; w = findWindow(w->parent))
        if (w->style & WS_DISABLED) return false;
    return true;
}

bool isVisible(const Window& window) {
    for (const Window* w = &window; w; w = findWindow(w->parent))
        if (!(w->style & WS_VISIBLE)) return false;
    return true;
}

void notifyParent(const Window& control, WORD notification) {
    // A control whose parent has no record sends nothing.
    if (!findWindow(control.parent)) return;
    SendMessageA(control.parent, WM_COMMAND, MAKEWPARAM(control.id, notification),
                 reinterpret_cast<LPARAM>(control.handle));
}

Colours askColours(HWND control) {
    // These defaults are returned when the control or its parent is unknown: no brush,
    // CLR_INVALID, and a fresh device context's colours.
    Colours answer{nullptr, CLR_INVALID, DeviceContext{}.textColour, DeviceContext{}.backColour};
    Window* w = findWindow(control);
    if (!w || !findWindow(w->parent)) return answer;
    // A temporary device context records the colours the parent sets on it during the send. They
    // are read back afterwards and the context is erased.
    HDC dc = newHandle<HDC>();
    state().dcs[dc] = DeviceContext{};
    LRESULT r = SendMessageA(w->parent, colourMessage(*w), reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
    const DeviceContext& used = state().dcs[dc];
    answer.brush = reinterpret_cast<HBRUSH>(r);
    answer.brushColour = brushColour(answer.brush);
    answer.textColour = used.textColour;
    answer.backColour = used.backColour;
    state().dcs.erase(dc);
    return answer;
}

}  // namespace w32
