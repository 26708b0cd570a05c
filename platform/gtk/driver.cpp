// The GTK display: a widget per window, the core's queue fed by GTK's main loop.
#include "gtk_display.h"

namespace w32 {

namespace {

bool waitForInput() {
    flushStyle();
    gtk_main_iteration();
    return true;
}

void screenSize(int& width, int& height) {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
    if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
    GdkRectangle area{0, 0, 1920, 1080};
    if (monitor) gdk_monitor_get_geometry(monitor, &area);
    width = area.width;
    height = area.height;
}

const Driver gtkDriver{createWidget, destroyWidget, updateWidget, buildMenuBar, paintNow,
                       waitForInput, showMessageBox, showFileDialog, screenSize};

}  // namespace

const Driver& displayDriver() { return gtkDriver; }

}  // namespace w32
