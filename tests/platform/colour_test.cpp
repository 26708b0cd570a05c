// The colour queries a paint sends to a control's parent, and what the display reads back.
#include "layer_fixture.h"

using namespace win32_test;

// A fresh window and control are built for each case, and the control's one colour query must
// reach the main window. The message depends on the kind and state of the control: read-only and
// disabled edits ask with WM_CTLCOLORSTATIC, like labels.
TEST_F(LayerTest, ColourQueriesUseTheMessageWindowsSendsForEachControl) {
    struct Case { const char* what; const char* cls; DWORD style; bool readOnly; bool disabled; UINT message; };
    const Case cases[] = {
        {"label", "STATIC", WS_VISIBLE, false, false, WM_CTLCOLORSTATIC},
        {"editable field", "EDIT", WS_VISIBLE | ES_MULTILINE, false, false, WM_CTLCOLOREDIT},
        {"read-only field", "EDIT", WS_VISIBLE | ES_MULTILINE, true, false, WM_CTLCOLORSTATIC},
        {"disabled field", "EDIT", WS_VISIBLE | ES_MULTILINE, false, true, WM_CTLCOLORSTATIC},
        {"button", "BUTTON", WS_VISIBLE, false, false, WM_CTLCOLORBTN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layer and the fixture are reset here, so a control or disabled state left by the
        // previous case cannot change this case's query.
        SetUp();
        HWND control = child(c.cls, 0, c.style);
        SendMessageA(control, EM_SETREADONLY, c.readOnly, 0);
        EnableWindow(control, !c.disabled);
        // The control's creation also goes through recordingProc, so the list is emptied here to
        // count only what askColours sends.
        received.clear();
        askColours(control);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].window, main);
        EXPECT_EQ(received[0].message, c.message);
        EXPECT_EQ(received[0].lParam, reinterpret_cast<LPARAM>(control));
        EXPECT_NE(received[0].wParam, 0u) << "a device context comes with the query";
    }
}

TEST_F(LayerTest, TheAnsweredBrushAndDeviceContextColoursAreWhatShows) {
    HWND label = child("STATIC", 0, WS_VISIBLE, "Data losowania");
    HWND other = child("STATIC", 0, WS_VISIBLE, "x");
    colouredControl = label;
    // recordingProc answers only colouredControl. It returns answerBrush and sets black text on a
    // 169,169,169 background. For any other control it returns 0, so the layer keeps black on
    // white.
    answerBrush = CreateSolidBrush(RGB(169, 169, 169));

    ColourAnswer answer = askColours(label);
    EXPECT_TRUE(answer.brush);
    EXPECT_EQ(answer.brushColour, RGB(169, 169, 169));
    EXPECT_EQ(answer.textColour, RGB(0, 0, 0));
    EXPECT_EQ(answer.backColour, RGB(169, 169, 169));

    ColourAnswer plain = askColours(other);
    EXPECT_FALSE(plain.brush) << "0 leaves the default colours";
    EXPECT_EQ(plain.textColour, RGB(0, 0, 0));
    EXPECT_EQ(plain.backColour, RGB(255, 255, 255));
}

// SetUp registers main's class with a solid 169,169,169 brush. A null window has no class, so the
// answer is CLR_INVALID.
TEST_F(LayerTest, TheClassBackgroundIsTheColourOfItsBrush) {
    EXPECT_EQ(classBackground(main), RGB(169, 169, 169));
    EXPECT_EQ(classBackground(nullptr), CLR_INVALID);
}

// Outside a query these calls fail with CLR_INVALID, both for a device context the layer never
// handed out and for a null one.
TEST_F(LayerTest, DeviceContextColoursAreOnlyForTheQueryTheyCameWith) {
    EXPECT_EQ(SetTextColor(reinterpret_cast<HDC>(0x4), RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(SetBkColor(nullptr, RGB(1, 2, 3)), CLR_INVALID);
}
