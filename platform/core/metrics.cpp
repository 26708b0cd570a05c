// Frame metrics and the window-rectangle arithmetic built on them (96 dpi values).
#include "core.h"
#include "driver.h"

namespace w32 {

namespace {

constexpr int kSizingFrame = 8;  // the thick frame with its padding
constexpr int kDialogFrame = 3;
constexpr int kBorder = 1;
constexpr int kClientEdge = 2;
constexpr int kCaption = 23;
constexpr int kMenuBar = 20;
constexpr int kScrollBar = 17;

// The RECT here holds each side's thickness rather than coordinates, so every side grows by the
// same positive amount.
void inflate(RECT& r, int by) {
    r.left += by;
    r.top += by;
    r.right += by;
    r.bottom += by;
}

}  // namespace

int menuBarHeight() { return kMenuBar; }

// At most one of the sizing, dialog or plain frames applies, in that priority. For example,
// WS_OVERLAPPEDWINDOW with a menu gives left 8, top 8+23+20=51, right 8 and bottom 8.
RECT nonClientFrame(DWORD style, DWORD exStyle, bool menu) {
    RECT frame{0, 0, 0, 0};
    if (style & WS_THICKFRAME)
        inflate(frame, kSizingFrame);
    else if (style & WS_DLGFRAME)
        inflate(frame, kDialogFrame);
    else if (style & WS_BORDER)
        inflate(frame, kBorder);
    // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so a caption needs both set.
    if ((style & WS_CAPTION) == WS_CAPTION) frame.top += kCaption;
    if (exStyle & WS_EX_CLIENTEDGE) inflate(frame, kClientEdge);
    if (menu) frame.top += kMenuBar;
    if (style & WS_VSCROLL) frame.right += kScrollBar;
    if (style & WS_HSCROLL) frame.bottom += kScrollBar;
    return frame;
}

void clientSize(const Window& window, int& width, int& height) {
    // Only top-level windows count their menu bar. A frame wider than the window clamps the client
    // size to zero instead of going negative.
    bool menu = window.kind == Kind::TopLevel && window.menu != nullptr;
    RECT frame = nonClientFrame(window.style, window.exStyle, menu);
    width = window.width - frame.left - frame.right;
    height = window.height - frame.top - frame.bottom;
    if (width < 0) width = 0;
    if (height < 0) height = 0;
}

}  // namespace w32

using namespace w32;

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL menu, DWORD exStyle) {
    if (!rect) return FALSE;
    RECT frame = nonClientFrame(style, exStyle, menu != FALSE);
    // Grows the client rectangle outward. With the overlapped-window example above, {0,0,640,480}
    // becomes {-8,-51,648,488}.
    rect->left -= frame.left;
    rect->top -= frame.top;
    rect->right += frame.right;
    rect->bottom += frame.bottom;
    return TRUE;
}

int WINAPI GetSystemMetrics(int index) {
    int width = 0, height = 0;
    // Both axes of each frame part share one constant, and any index not listed returns 0.
    switch (index) {
        case SM_CXSCREEN:
        case SM_CYSCREEN:
            displayDriver().screenSize(width, height);
            return index == SM_CXSCREEN ? width : height;
        case SM_CXVSCROLL:
        case SM_CYHSCROLL: return kScrollBar;
        case SM_CYCAPTION: return kCaption;
        case SM_CXBORDER:
        case SM_CYBORDER: return kBorder;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return kDialogFrame;
        case SM_CYMENU: return kMenuBar;
        case SM_CXFRAME:
        case SM_CYFRAME: return kSizingFrame;
        case SM_CXEDGE:
        case SM_CYEDGE: return kClientEdge;
        default: return 0;
    }
}
