// Brushes, fonts and the colours of a device context, all as plain values the display reads.
#include "core.h"

using namespace w32;

namespace {

// Looks up the device context's record and swaps one of its colours, chosen by the member pointer,
// so SetTextColor and SetBkColor share this path. An unknown handle returns CLR_INVALID and
// changes nothing; otherwise the old colour is returned.
COLORREF swapColour(HDC dc, COLORREF DeviceContext::*field, COLORREF colour) {
    auto it = state().dcs.find(dc);
    if (it == state().dcs.end()) return CLR_INVALID;
    COLORREF previous = it->second.*field;
    it->second.*field = colour;
    return previous;
}

}  // namespace

HBRUSH WINAPI CreateSolidBrush(COLORREF colour) {
    HBRUSH brush = newHandle<HBRUSH>();
    // Only the low three bytes are kept, so 0x02112233 is stored as 0x00112233.
    state().brushes[brush] = colour & 0x00FFFFFF;
    return brush;
}

HFONT WINAPI CreateFontA(int height, int width, int, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut,
                         DWORD charSet, DWORD, DWORD, DWORD, DWORD pitchAndFamily, LPCSTR face) {
    HFONT font = newHandle<HFONT>();
    // The unnamed arguments are not kept. Any nonzero flag becomes true, and a null face becomes
    // an empty name.
    state().fonts[font] = Font{height, width, weight, italic != 0, underline != 0, strikeOut != 0,
                               charSet, pitchAndFamily, face ? face : ""};
    return font;
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF colour) { return swapColour(dc, &DeviceContext::textColour, colour); }

COLORREF WINAPI SetBkColor(HDC dc, COLORREF colour) { return swapColour(dc, &DeviceContext::backColour, colour); }
