// The display's side of the layer: one table of functions, filled by the backend linked in.
// The core calls a slot whenever something the display shows has changed or it needs the user.
#pragma once

#include "state.h"

#include <string>

namespace w32 {

enum class Change { Text, Visible, Enabled, Place, Font, ReadOnly };

struct FileDialogRequest {
    HWND owner;
    bool save;
    std::string filter;  // pairs of NUL-terminated strings, the list ended by one more NUL
    std::string defExt;
    DWORD flags;
};

struct Driver {
    void (*created)(Window& window);  // after the record exists, before WM_CREATE
    void (*destroyed)(Window& window);
    void (*changed)(Window& window, Change what);
    void (*menuChanged)(Window& topLevel);
    void (*paint)(Window& window);
    // GetMessageA found its queue empty: wait for the user. False when no input can ever come.
    bool (*waitForInput)();
    int (*messageBox)(HWND owner, const std::string& text, const std::string& caption, UINT flags);
    // The chosen path in code page 1250, or "" when the user cancelled.
    std::string (*fileDialog)(const FileDialogRequest& request);
    void (*screenSize)(int& width, int& height);
};

// Defined once by each backend; the program links the GTK one, the tests the headless one.
const Driver& displayDriver();

}  // namespace w32
