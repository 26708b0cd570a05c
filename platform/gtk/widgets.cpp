// A GTK widget for each window: GtkWindow with a menu bar over a GtkLayout for top levels,
// GtkButton, GtkLabel and a text view in a scrolled window for the three controls.
#include "gtk_display.h"

#include "../core/codepage.h"

#include <cstdio>
#include <map>
#include <memory>

namespace w32 {

namespace {

// "w" plus the handle in hex, e.g. "w1a" for handle 0x1a. It becomes the widget name, so style
// rules on "#w1a" reach it; the client area and the menu bar append "c" and "m".
std::string cssName(HWND handle) {
    char name[32];
    std::snprintf(name, sizeof name, "w%lx", static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(handle)));
    return name;
}

// Edits hold CR LF; GTK's text view breaks lines at LF. One pass over the text, which may
// be many megabytes.
std::string editDisplayText(const std::string& cp1250) {
    std::string utf8;
    utf8.reserve(cp1250.size());
    std::size_t start = 0;
    // Each CR LF becomes one LF and a lone CR or LF is kept, so "a\r\nb" shows as "a\nb".
    for (std::size_t crLf; (crLf = cp1250.find("\r\n", start)) != std::string::npos; start = crLf + 2) {
        appendUtf8FromCp1250(utf8, cp1250.data() + start, crLf - start);
        utf8 += '\n';
    }
    appendUtf8FromCp1250(utf8, cp1250.data() + start, cp1250.size() - start);
    return utf8;
}

// The reverse of editDisplayText: an LF that does not already follow a CR gets one, so "a\nb\r\nc"
// becomes "a\r\nb\r\nc".
std::string withCrLf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

// Win32 marks a mnemonic with '&' and writes a literal one as "&&".
std::string withoutMnemonics(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

// The widget records live as long as their windows, most of them until the process ends.
std::map<HWND, std::unique_ptr<Native>>& natives() {
    static std::map<HWND, std::unique_ptr<Native>> records;
    return records;
}

Native* parentNative(const Window& w) {
    Window* parent = findWindow(w.parent);
    return parent ? native(*parent) : nullptr;
}

void onClicked(GtkButton*, gpointer handle) { userClick(static_cast<HWND>(handle)); }

gboolean onDelete(GtkWidget*, GdkEvent*, gpointer handle) {
    userClose(static_cast<HWND>(handle));
    return TRUE;  // the program decides; GTK must not destroy the window
}

// settingText marks the core's own change, so onBufferChanged ignores the "changed" signal that
// set_text raises. Without it, every text the core sets would come back as a user edit.
void setBufferText(Native& n, const std::string& cp1250) {
    n.settingText = true;
    const std::string utf8 = editDisplayText(cp1250);
    gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(n.text)), utf8.data(),
                             static_cast<gint>(utf8.size()));
    n.settingText = false;
}

// The whole buffer goes back to the core in code page 1250 with CR LF. If userReplaceText refuses
// it, the buffer is reset to the window's stored text.
void onBufferChanged(GtkTextBuffer* buffer, gpointer handle) {
    Window* w = findWindow(static_cast<HWND>(handle));
    if (!w || native(*w)->settingText) return;
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    gchar* utf8 = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
    std::string text = withCrLf(cp1250FromUtf8(utf8));
    g_free(utf8);
    if (!userReplaceText(w->handle, text)) setBufferText(*native(*w), w->text);
}

// Returning FALSE lets GTK's own focus handling run as well.
gboolean onFocusIn(GtkWidget*, GdkEvent*, gpointer handle) {
    if (Window* w = findWindow(static_cast<HWND>(handle))) notifyParent(*w, EN_SETFOCUS);
    return FALSE;
}

gboolean onFocusOut(GtkWidget*, GdkEvent*, gpointer handle) {
    if (Window* w = findWindow(static_cast<HWND>(handle))) notifyParent(*w, EN_KILLFOCUS);
    return FALSE;
}

void applyEditable(Window& w) {
    Native& n = *native(w);
    bool editable = !isReadOnly(w);
    gtk_text_view_set_editable(GTK_TEXT_VIEW(n.text), editable);
    gtk_text_view_set_cursor_visible(GTK_TEXT_VIEW(n.text), editable);
}

void applyText(Window& w) {
    Native& n = *native(w);
    switch (w.kind) {
        case Kind::TopLevel: gtk_window_set_title(GTK_WINDOW(n.outer), displayText(w.text).c_str()); break;
        case Kind::Button:
        case Kind::Static: gtk_label_set_text(GTK_LABEL(n.label), withoutMnemonics(displayText(w.text)).c_str()); break;
        case Kind::Edit: setBufferText(n, w.text); break;
        case Kind::Other: break;
    }
}

// The top level's GTK window is the Win32 client area with the menu bar: no frame, no caption.
void placeTopLevel(Window& w) {
    // The Win32 rectangle includes the frame, so the GTK window is moved in and shrunk by it. With
    // a frame of 8 on each side, x 100 becomes 108 and width 640 becomes 624.
    RECT frame = nonClientFrame(w.style, w.exStyle, false);
    GtkWindow* window = GTK_WINDOW(native(w)->outer);
    gtk_window_move(window, w.x + frame.left, w.y + frame.top);
    gtk_window_resize(window, w.width - frame.left - frame.right, w.height - frame.top - frame.bottom);
}

// Only children of a window with a client layout are placed; a static's label gets the same size,
// so it wraps and clips at the control's width.
void placeChild(Window& w) {
    Native* parent = parentNative(w);
    if (!parent || !parent->client) return;
    gtk_widget_set_size_request(native(w)->outer, w.width, w.height);
    if (w.kind == Kind::Static) gtk_widget_set_size_request(native(w)->label, w.width, w.height);
    gtk_layout_move(GTK_LAYOUT(parent->client), native(w)->outer, w.x, w.y);
}

// Showing marks the colours stale, so the next flushStyle asks the window procedure again before
// drawing.
void applyVisible(Window& w) {
    gtk_widget_set_visible(native(w)->outer, (w.style & WS_VISIBLE) != 0);
    if (w.style & WS_VISIBLE) coloursStale(w.handle);
}

void makeTopLevel(Window& w, Native& n) {
    n.outer = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // The class "win32" limits the reset CSS to the program's own windows.
    gtk_style_context_add_class(gtk_widget_get_style_context(n.outer), "win32");
    n.box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    n.client = gtk_layout_new(nullptr, nullptr);
    // pack_end keeps the client area at the bottom, so a menu bar packed later with pack_start
    // sits above it; the outer window is shown only by applyVisible.
    gtk_box_pack_end(GTK_BOX(n.box), n.client, TRUE, TRUE, 0);
    gtk_container_add(GTK_CONTAINER(n.outer), n.box);
    gtk_widget_set_name(n.client, (n.name + "c").c_str());
    g_signal_connect(n.outer, "delete-event", G_CALLBACK(onDelete), w.handle);
    RECT frame = nonClientFrame(w.style, w.exStyle, false);
    gtk_window_set_default_size(GTK_WINDOW(n.outer), w.width - frame.left - frame.right,
                                w.height - frame.top - frame.bottom);
    gtk_widget_show(n.box);
    gtk_widget_show(n.client);
}

void makeButton(Window& w, Native& n) {
    n.outer = gtk_button_new();
    n.label = gtk_label_new("");
    if (w.style & BS_MULTILINE) {
        gtk_label_set_line_wrap(GTK_LABEL(n.label), TRUE);
        gtk_label_set_max_width_chars(GTK_LABEL(n.label), 1);  // the button's width decides the wrap
    } else {
        gtk_label_set_ellipsize(GTK_LABEL(n.label), PANGO_ELLIPSIZE_END);  // Win32 clips, never grows
    }
    // BS_CENTER covers both the BS_LEFT and BS_RIGHT bits, so the masked value is left, right,
    // both or none; both and none centre the text.
    DWORD align = w.style & BS_CENTER;
    gtk_label_set_justify(GTK_LABEL(n.label), align == BS_LEFT ? GTK_JUSTIFY_LEFT
                                              : align == BS_RIGHT ? GTK_JUSTIFY_RIGHT
                                                                  : GTK_JUSTIFY_CENTER);
    gtk_container_add(GTK_CONTAINER(n.outer), n.label);
    gtk_widget_show(n.label);
    g_signal_connect(n.outer, "clicked", G_CALLBACK(onClicked), w.handle);
}

// A label sits in a layout of its own size, which clips what does not fit as Windows does.
void makeStatic(Window& w, Native& n) {
    n.outer = gtk_layout_new(nullptr, nullptr);
    n.label = gtk_label_new("");
    gtk_layout_put(GTK_LAYOUT(n.outer), n.label, 0, 0);
    gtk_widget_show(n.label);
    gtk_label_set_line_wrap(GTK_LABEL(n.label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(n.label), 1);  // wrap at the label's own width
    // SS_CENTER gives 0.5 and SS_RIGHT 1.0; with neither or both bits set, the text sits at the
    // left.
    DWORD align = w.style & (SS_CENTER | SS_RIGHT);
    gtk_label_set_xalign(GTK_LABEL(n.label), align == SS_CENTER ? 0.5f : align == SS_RIGHT ? 1.0f : 0.0f);
    gtk_label_set_yalign(GTK_LABEL(n.label), 0.0f);
}

void makeEdit(Window& w, Native& n) {
    bool multiLine = (w.style & ES_MULTILINE) != 0;
    n.outer = gtk_scrolled_window_new(nullptr, nullptr);
    n.text = gtk_text_view_new();
    gtk_container_add(GTK_CONTAINER(n.outer), n.text);
    // A Win32 edit with WS_VSCROLL always shows its bar; without one it still scrolls with the caret.
    bool bar = (w.style & WS_VSCROLL) != 0;
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(n.outer), GTK_POLICY_EXTERNAL,
                                   bar ? GTK_POLICY_ALWAYS : GTK_POLICY_EXTERNAL);
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(n.outer), !bar);
    // Only a multi-line edit without WS_HSCROLL or ES_AUTOHSCROLL wraps; a single-line edit never
    // does.
    bool wraps = multiLine && !(w.style & (WS_HSCROLL | ES_AUTOHSCROLL));
    gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(n.text), wraps ? GTK_WRAP_WORD_CHAR : GTK_WRAP_NONE);
    // With no dialog manager in the loop, Tab in a multi-line edit is a character, not a move.
    gtk_text_view_set_accepts_tab(GTK_TEXT_VIEW(n.text), multiLine);
    // The buffer's "changed" signal carries user edits to the core, and the text view's focus
    // changes reach the parent as EN_SETFOCUS and EN_KILLFOCUS.
    g_signal_connect(gtk_text_view_get_buffer(GTK_TEXT_VIEW(n.text)), "changed", G_CALLBACK(onBufferChanged),
                     w.handle);
    g_signal_connect(n.text, "focus-in-event", G_CALLBACK(onFocusIn), w.handle);
    g_signal_connect(n.text, "focus-out-event", G_CALLBACK(onFocusOut), w.handle);
    gtk_widget_show(n.text);
    applyEditable(w);
}

}  // namespace

std::string displayText(const std::string& cp1250) { return utf8FromCp1250(cp1250); }

// Walks up the parents to the first TopLevel; the result is null when there is none or it has no
// widget. The dialogs use it as their owner.
GtkWindow* gtkWindowOf(HWND window) {
    Window* w = findWindow(window);
    while (w && w->kind != Kind::TopLevel) w = findWindow(w->parent);
    return w && native(*w) ? GTK_WINDOW(native(*w)->outer) : nullptr;
}

void createWidget(Window& w) {
    Native* parent = parentNative(w);
    if (w.kind != Kind::TopLevel && (!parent || !parent->client)) return;  // only the main window's children show
    // The record is stored and linked to the window before the make* call, so the helpers and
    // handlers can reach it through native(w).
    Native* n = (natives()[w.handle] = std::make_unique<Native>()).get();
    n->name = cssName(w.handle);
    w.native = n;
    switch (w.kind) {
        case Kind::TopLevel: makeTopLevel(w, *n); break;
        case Kind::Button: makeButton(w, *n); break;
        case Kind::Static: makeStatic(w, *n); break;
        case Kind::Edit: makeEdit(w, *n); break;
        case Kind::Other: n->outer = gtk_event_box_new(); break;
    }
    gtk_widget_set_name(n->outer, n->name.c_str());
    if (w.kind == Kind::TopLevel) {
        placeTopLevel(w);
    } else {
        // The child is put at x, y first, because placeChild's gtk_layout_move only moves a widget
        // the layout already holds.
        gtk_layout_put(GTK_LAYOUT(parent->client), n->outer, w.x, w.y);
        placeChild(w);
    }
    // styleChanged rebuilds the CSS with this widget's "#name" rules; applyVisible comes last, so
    // the widget appears only when WS_VISIBLE is set.
    applyText(w);
    styleChanged();
    applyVisible(w);
}

void destroyWidget(Window& w) {
    Native* n = native(w);
    if (!n) return;
    // Destroying the outer widget also destroys the widgets it contains.
    gtk_widget_destroy(n->outer);
    w.native = nullptr;
    natives().erase(w.handle);
}

void updateWidget(Window& w, Change what) {
    if (!native(w)) return;
    switch (what) {
        case Change::Text: applyText(w); break;
        case Change::Visible: applyVisible(w); break;
        case Change::Enabled:
            gtk_widget_set_sensitive(native(w)->outer, isEnabled(w));
            // A disabled edit with no brush gets a grey background, so the colours are asked for
            // again.
            coloursStale(w.handle);
            break;
        case Change::Place: w.kind == Kind::TopLevel ? placeTopLevel(w) : placeChild(w); break;
        case Change::Font: styleChanged(); break;
        case Change::ReadOnly:
            if (w.kind == Kind::Edit) applyEditable(w);
            coloursStale(w.handle);
            break;
    }
}

void paintNow(Window& w) {
    if (native(w) && isVisible(w)) askColoursNow(w);
}

namespace {

void onMenuItem(GtkMenuItem* item, gpointer handle) {
    // Reads the id that fillMenu stored on the item and reports it to the top level.
    auto id = static_cast<UINT_PTR>(GPOINTER_TO_SIZE(g_object_get_data(G_OBJECT(item), "win32-id")));
    userChooseMenu(static_cast<HWND>(handle), id);
}

// Popups recurse and carry no id or activate handler; MF_GRAYED or MF_DISABLED makes an entry
// insensitive, and separators take no text.
void fillMenu(GtkMenuShell* shell, HMENU menu, HWND topLevel) {
    const Menu* m = findMenu(menu);
    if (!m) return;
    for (const MenuItem& item : m->items) {
        if (item.flags & MF_SEPARATOR) {
            gtk_menu_shell_append(shell, gtk_separator_menu_item_new());
            continue;
        }
        GtkWidget* entry = gtk_menu_item_new_with_label(withoutMnemonics(displayText(item.text)).c_str());
        gtk_widget_set_sensitive(entry, !(item.flags & (MF_GRAYED | MF_DISABLED)));
        if (item.flags & MF_POPUP) {
            GtkWidget* popup = gtk_menu_new();
            fillMenu(GTK_MENU_SHELL(popup), item.popup, topLevel);
            gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry), popup);
        } else {
            g_object_set_data(G_OBJECT(entry), "win32-id", GSIZE_TO_POINTER(item.id));
            g_signal_connect(entry, "activate", G_CALLBACK(onMenuItem), topLevel);
        }
        gtk_menu_shell_append(shell, entry);
    }
}

}  // namespace

// Each call rebuilds the bar from scratch: the old bar is destroyed, and a top level without a
// menu ends with none. pack_start puts the new bar above the client area, at menuBarHeight.
void buildMenuBar(Window& topLevel) {
    Native* n = native(topLevel);
    if (!n) return;
    if (n->menuBar) gtk_widget_destroy(n->menuBar);
    n->menuBar = nullptr;
    if (!topLevel.menu) return;
    n->menuBar = gtk_menu_bar_new();
    gtk_widget_set_name(n->menuBar, (n->name + "m").c_str());
    fillMenu(GTK_MENU_SHELL(n->menuBar), topLevel.menu, topLevel.handle);
    gtk_widget_set_size_request(n->menuBar, -1, menuBarHeight());
    gtk_box_pack_start(GTK_BOX(n->box), n->menuBar, FALSE, FALSE, 0);
    gtk_widget_show_all(n->menuBar);
}

}  // namespace w32
