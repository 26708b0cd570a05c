#include "state.h"

#include "core.h"

namespace w32 {

namespace {
std::uintptr_t lastHandle = 0x1000;
}

State& state() {
    static State s = [] {
        State fresh;
        registerSystemClasses(fresh);
        return fresh;
    }();
    return s;
}

void resetState() {
    State& s = state();
    // GDI objects belong to the process, not to a window: a program may keep one in a static
    // across runs of its window, so they survive.
    auto brushes = std::move(s.brushes);
    auto fonts = std::move(s.fonts);
    s = State();
    s.brushes = std::move(brushes);
    s.fonts = std::move(fonts);
    registerSystemClasses(s);
}

std::uintptr_t newHandleValue() {
    lastHandle += 4;
    return lastHandle;
}

Window* findWindow(HWND window) {
    auto& windows = state().windows;
    auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
}

Menu* findMenu(HMENU menu) {
    auto& menus = state().menus;
    auto it = menus.find(menu);
    return it == menus.end() ? nullptr : &it->second;
}

const Font* findFont(HFONT font) {
    auto& fonts = state().fonts;
    auto it = fonts.find(font);
    return it == fonts.end() ? nullptr : &it->second;
}

COLORREF brushColour(HBRUSH brush) {
    auto& brushes = state().brushes;
    auto it = brushes.find(brush);
    return it == brushes.end() ? CLR_INVALID : it->second;
}

}  // namespace w32
