// Menu bars and their popups, kept as plain item lists.
#include "core.h"
#include "driver.h"

using namespace w32;

namespace {

// Each menu gets a fresh handle and an empty item list; the flag alone tells a popup from a bar.
HMENU makeMenu(bool popup) {
    HMENU menu = newHandle<HMENU>();
    state().menus[menu] = Menu{popup, {}};
    return menu;
}

}  // namespace

HMENU WINAPI CreateMenu(void) { return makeMenu(false); }

HMENU WINAPI CreatePopupMenu(void) { return makeMenu(true); }

// With MF_POPUP the id argument is the submenu's handle, which must already exist, or nothing is
// appended and FALSE returns. Separators keep no text, and null text becomes "".
BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR idOrPopup, LPCSTR text) {
    Menu* m = findMenu(menu);
    if (!m) return FALSE;
    MenuItem item;
    item.flags = flags;
    item.id = idOrPopup;
    if (flags & MF_POPUP) {
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
        if (!findMenu(item.popup)) return FALSE;
    }
    if (!(flags & MF_SEPARATOR)) item.text = text ? text : "";
    m->items.push_back(item);
    return TRUE;
}

BOOL WINAPI SetMenu(HWND window, HMENU menu) {
    Window* w = findWindow(window);
    // Only top-level windows take a bar. A null menu removes it, and any other handle must name an
    // existing menu.
    if (!w || w->kind != Kind::TopLevel || (menu && !findMenu(menu))) return FALSE;
    w->menu = menu;
    displayDriver().menuChanged(*w);
    return TRUE;
}
