// What the user does to the window, with the rules Windows keeps: hidden or disabled controls
// and windows behind a modal dialog take no input, read-only fields refuse typing.
#include "core.h"
#include "driver.h"

namespace w32 {

namespace {

bool takesInput(const Window& w) { return state().modalDepth == 0 && isVisible(w) && isEnabled(w); }

bool menuHasItem(HMENU menu, UINT_PTR id) {
    const Menu* m = findMenu(menu);
    if (!m) return false;
    for (const MenuItem& item : m->items) {
        if (item.flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) continue;
        if ((item.flags & MF_POPUP) ? menuHasItem(item.popup, id) : item.id == id) return true;
    }
    return false;
}

// Enter in a multi-line edit gives CR LF; a single-line edit ignores it.
std::string typedText(const std::string& keys, bool multiLine) {
    std::string out;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        char c = keys[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        if (c == '\r' && i + 1 < keys.size() && keys[i + 1] == '\n') ++i;
        if (multiLine) out += "\r\n";
    }
    return out;
}

Window* editTakingText(HWND edit) {
    Window* w = findWindow(edit);
    if (!w || w->kind != Kind::Edit || isReadOnly(*w) || !takesInput(*w)) return nullptr;
    return w;
}

}  // namespace

bool userClick(HWND button) {
    Window* w = findWindow(button);
    if (!w || w->kind != Kind::Button || !takesInput(*w)) return false;
    return PostMessageA(w->parent, WM_COMMAND, MAKEWPARAM(w->id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
}

bool userChooseMenu(HWND topLevel, UINT_PTR id) {
    Window* w = findWindow(topLevel);
    if (!w || !takesInput(*w) || !menuHasItem(w->menu, id)) return false;
    return PostMessageA(topLevel, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

bool userType(HWND edit, const std::string& textCp1250) {
    Window* w = editTakingText(edit);
    if (!w) return false;
    w->text += typedText(textCp1250, (w->style & ES_MULTILINE) != 0);
    displayDriver().changed(*w, Change::Text);
    notifyParent(*w, EN_CHANGE);
    return true;
}

// The display edited the text itself (typing, pasting, deleting): take its result.
bool userReplaceText(HWND edit, const std::string& textCp1250) {
    Window* w = editTakingText(edit);
    if (!w) return false;
    w->text = textCp1250;
    notifyParent(*w, EN_CHANGE);
    return true;
}

bool userClose(HWND topLevel) {
    Window* w = findWindow(topLevel);
    if (!w || !takesInput(*w)) return false;
    SendMessageA(topLevel, WM_CLOSE, 0, 0);
    return true;
}

ModalScope::ModalScope() { ++state().modalDepth; }
ModalScope::~ModalScope() { --state().modalDepth; }

}  // namespace w32
