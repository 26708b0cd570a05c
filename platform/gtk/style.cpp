// One screen-wide CSS provider: a reset so that Win32 pixel sizes hold, then one rule set
// per window (class background, the colours the window procedure answered, borders, fonts).
#include "gtk_display.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace w32 {

namespace {

// GTK's paddings and minimum sizes would make every control larger than asked.
// Only the program's own windows carry the class "win32"; GTK's dialogs keep their look.
const char* const kReset =
    ".win32 button, .win32 label, .win32 scrolledwindow, .win32 textview, .win32 menubar,"
    " .win32 menubar > menuitem { padding: 0; margin: 0; min-height: 0; min-width: 0; }\n"
    ".win32 button { border-width: 1px; border-radius: 2px; }\n"
    ".win32 menubar > menuitem { padding: 0 7px; }\n"
    ".win32 textview text { background-color: rgb(255,255,255); color: rgb(0,0,0); }\n"
    // The controls' default font, close to the one Windows gives controls that get no WM_SETFONT.
    ".win32, .win32 * { font-family: \"Liberation Sans\", Arial, sans-serif; font-size: 13px; }\n";

// What Windows shows in a read-only or disabled edit that its parent left to the defaults.
const COLORREF kReadOnlyBackground = RGB(240, 240, 240);

std::set<HWND> staleColours;
bool cssDirty = false;

std::string rgb(COLORREF c) {
    char s[32];
    std::snprintf(s, sizeof s, "rgb(%d,%d,%d)", GetRValue(c), GetGValue(c), GetBValue(c));
    return s;
}

GtkCssProvider* provider() {
    static GtkCssProvider* css = [] {
        GtkCssProvider* p = gtk_css_provider_new();
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(p),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
        return p;
    }();
    return css;
}

// CreateFontA's positive height is the cell height (ascent + descent); CSS sizes the em.
double emPixels(const Font& font) {
    if (font.height <= 0) return font.height < 0 ? -font.height : 0;
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, font.face.c_str());
    pango_font_description_set_absolute_size(d, 100.0 * PANGO_SCALE);
    PangoContext* context = gdk_pango_context_get();
    PangoFontMetrics* m = pango_context_get_metrics(context, d, nullptr);
    double cell = pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m);
    pango_font_metrics_unref(m);
    g_object_unref(context);
    pango_font_description_free(d);
    return cell > 0 ? font.height * 100.0 * PANGO_SCALE / cell : font.height;
}

void fontRules(std::ostream& css, const Window& w, const std::string& id) {
    const Font* font = findFont(w.font);
    if (!font) return;
    css << id << ", " << id << " textview, " << id << " text, " << id << " label { font-family: \"" << font->face << "\";";
    if (double px = emPixels(*font)) css << " font-size: " << px << "px;";
    if (font->weight) css << " font-weight: " << font->weight << ";";
    if (font->italic) css << " font-style: italic;";
    css << " }\n";
}

void colourRules(std::ostream& css, const Window& w, const Native& n, const std::string& id) {
    const Colours& c = n.colours;
    bool brush = c.brushColour != CLR_INVALID;
    if (w.kind == Kind::Static && brush)
        css << id << " label { background-color: " << rgb(c.brushColour) << "; color: " << rgb(c.textColour) << "; }\n";
    if (w.kind != Kind::Edit) return;
    if (brush)
        css << id << " text { background-color: " << rgb(c.brushColour) << "; color: " << rgb(c.textColour) << "; }\n";
    else if (isReadOnly(w) || !isEnabled(w))
        css << id << " text { background-color: " << rgb(kReadOnlyBackground) << "; }\n";
}

void borderRules(std::ostream& css, const Window& w, const std::string& id) {
    if (w.exStyle & WS_EX_CLIENTEDGE)
        css << id << " { border: 2px inset rgb(160,160,160); }\n";
    else if (w.style & WS_BORDER)
        css << id << " { border: 1px solid rgb(100,100,100); }\n";
}

void windowRules(std::ostream& css, const Window& w) {
    const Native& n = *native(w);
    std::string id = "#" + n.name;
    if (w.kind == Kind::TopLevel) {
        COLORREF background = brushColour(w.classBackground);
        if (background != CLR_INVALID)
            css << id << ", " << id << "c { background-color: " << rgb(background) << "; }\n";
        return;
    }
    if (w.kind == Kind::Edit) borderRules(css, w, id);
    colourRules(css, w, n, id);
    fontRules(css, w, id);
}

}  // namespace

void styleChanged() { cssDirty = true; }

void coloursStale(HWND window) { staleColours.insert(window); }

void askColoursNow(Window& w) {
    Native* n = native(w);
    if (!n || (w.kind != Kind::Static && w.kind != Kind::Edit)) return;
    n->colours = askColours(w.handle);
    cssDirty = true;
}

void flushStyle() {
    std::set<HWND> stale;
    stale.swap(staleColours);
    for (HWND handle : stale)
        if (Window* w = findWindow(handle); w && isVisible(*w)) askColoursNow(*w);
    if (!cssDirty) return;
    cssDirty = false;
    std::ostringstream css;
    css << kReset;
    for (auto& [handle, w] : state().windows)
        if (native(w)) windowRules(css, w);
    gtk_css_provider_load_from_data(provider(), css.str().c_str(), -1, nullptr);
}

}  // namespace w32
