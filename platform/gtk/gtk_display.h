// What the GTK display's files share: the widgets behind each window and their style.
#pragma once

#include <gtk/gtk.h>

#include "../core/core.h"
#include "../core/driver.h"

#include <string>

namespace w32 {

struct Native {
    GtkWidget* outer = nullptr;   // what sits in the parent's client area, or the GtkWindow
    GtkWidget* label = nullptr;   // buttons and labels
    GtkWidget* text = nullptr;    // edits: the text view inside `outer`, a scrolled window
    GtkWidget* box = nullptr;     // top level: menu bar over client area
    GtkWidget* client = nullptr;  // top level: the client area, a GtkLayout
    GtkWidget* menuBar = nullptr;
    bool settingText = false;     // the core is filling the text view: no user edit
    Colours colours{nullptr, CLR_INVALID, 0, 0};
    std::string name;             // the CSS name
};

inline Native* native(const Window& w) { return static_cast<Native*>(w.native); }

void createWidget(Window& w);
void destroyWidget(Window& w);
void updateWidget(Window& w, Change what);
void buildMenuBar(Window& topLevel);
void paintNow(Window& w);

// Style: the screen-wide CSS with one rule set per window, rebuilt when something changed.
void styleChanged();
void coloursStale(HWND window);
// Asks the pending colour queries and applies the CSS; run before the display draws.
void flushStyle();
void askColoursNow(Window& w);

int showMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags);
std::string showFileDialog(const FileDialogRequest& request);

GtkWindow* gtkWindowOf(HWND window);
std::string displayText(const std::string& cp1250);

}  // namespace w32
