// What start-up makes: the main window, every control in creation order, the menu, the texts
// and the colour answers.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <win32_test.h>

#include "controls.h"
#include "program_run.h"
#include "texts.h"

namespace {

// The grey the tests expect as the main window's class background and as the brush and back colour
// that labels, and panes while editable, answer with.
const COLORREF kGray = RGB(169, 169, 169);

// One control's expected state at start-up. The visible and readOnly fields are checked on their
// own rather than through style. fontHeight 0 with an empty fontFace is what buttons, fields and
// labels expect; only the panes expect a set font.
struct ExpectedControl {
    std::string className;
    int id;
    std::string text;
    int x, y, width, height;
    DWORD style, exStyle;
    bool visible, readOnly;
    int fontHeight;
    std::string fontFace;
};

// Every button is 150 by 40 with no extended style, and is expected hidden at start even though
// its style lists WS_VISIBLE. That bit is masked out of the style comparison, so only the visible
// field decides. extraStyle adds class bits, as BS_MULTILINE | BS_CENTER for id 81.
ExpectedControl Button(int id, const char* text, int x, int y, DWORD extraStyle = 0) {
    DWORD style = WS_CHILD | WS_VISIBLE | extraStyle;
    return {"BUTTON", id, text, x, y, 150, 40, style, 0, false, false, 0, ""};
}

// A scrolling multiline edit with a client edge. Of the four fields built with this, only id 54 is
// passed readOnly false.
ExpectedControl Field(int id, int x, int y, int width, int height, bool readOnly) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL;
    return {"EDIT", id, "", x, y, width, height, style, WS_EX_CLIENTEDGE, false, readOnly, 0, ""};
}

// Labels carry id 0, so tests find them by position among the children, not by id. They are the
// only kind expected visible besides the start pane.
ExpectedControl Label(const char* text, int x, int y, int width, int height) {
    return {"STATIC", 0, text, x, y, width, height, WS_CHILD | WS_VISIBLE, 0, true, false, 0, ""};
}

// Both panes are read-only with a 30-high Arial font and id 0. The help pane passes WS_VSCROLL and
// hidden; the start pane passes no extra style and visible.
ExpectedControl Pane(const char* text, DWORD extraStyle, bool visible) {
    DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
    // Stretched over the client area before the menu bar took its height.
    return {"EDIT", 0, text, 0, 0, 1350, 750, style | extraStyle, 0, visible, true, 30, "Arial"};
}

const std::vector<ExpectedControl> kCreationOrder = {
    Button(1, "Wyszukaj 2", 1030, 120),
    Button(2, "Wyszukaj 2 z 3", 1030, 170),
    Button(3, "Wyszukaj 3", 1030, 220),
    Button(4, "Wyszukaj 3 z 4", 1030, 270),
    Button(5, "Wyszukaj 4", 1030, 320),
    Button(6, "Wyszukaj 3 z 5", 1030, 370),
    Button(7, "Wyszukaj 4 z 5", 1030, 420),
    Button(16, "Wyszukaj 5 z 5", 1030, 470),
    Button(8, "Wyszukaj 4 z 6", 1030, 520),
    Button(9, "Wyszukaj 5 z 6", 1190, 120),
    Button(10, "Wyszukaj 5 z 7", 1190, 170),
    Button(11, "Wyszukaj 5 z 8", 1190, 220),
    Button(12, "Wyczyść", 1030, 630),
    Button(13, "Wczytaj", 1030, 580),
    Button(41, "Wyszukaj 6 z 8", 1190, 270),
    Button(42, "Wyszukaj 7 z 10", 1190, 320),
    Button(14, "Multi Multi", 1030, 120),
    Button(43, "Zapisz znalezione", 1190, 370),
    Button(44, "Otwórz znalezione", 1190, 420),
    Button(15, "Inne gry", 1190, 470),
    Button(20, "Wyszukaj 1", 1030, 120),
    Button(21, "Wyszukaj 2", 1030, 170),
    Button(22, "Wyszukaj 2 z 3", 1030, 220),
    Button(23, "Wyszukaj 3 z 4", 1030, 270),
    Button(24, "Wyszukaj 3 z 5", 1030, 320),
    Button(25, "Wczytaj", 1030, 370),
    Button(26, "Wyczyść", 1030, 420),
    Button(27, "Mini Lotto", 1030, 170),
    Button(28, "Inne gry", 1030, 570),
    Button(47, "Zapisz znalezione", 1030, 470),
    Button(48, "Otwórz znalezione", 1030, 520),
    Button(30, "Wyszukaj 1", 1030, 120),
    Button(31, "Wyszukaj 2", 1030, 170),
    Button(32, "Wyszukaj 2 z 3", 1030, 220),
    Button(33, "Wyszukaj 3", 1030, 270),
    Button(34, "Wyszukaj 3 z 4", 1030, 320),
    Button(35, "Wyszukaj 3 z 5", 1030, 370),
    Button(36, "Wczytaj", 1030, 420),
    Button(37, "Wyczyść", 1030, 470),
    Button(38, "Lotto", 1030, 220),
    Button(81, "Aktualizuj bazę losowań", 1030, 270, BS_MULTILINE | BS_CENTER),
    Button(39, "Inne gry", 1030, 620),
    Button(45, "Zapisz znalezione", 1030, 520),
    Button(46, "Otwórz znalezione", 1030, 570),
    Field(51, 260, 40, 500, 630, true),
    Field(401, 760, 40, 250, 630, true),
    Field(53, 40, 40, 220, 630, true),
    Field(54, 1030, 60, 150, 40, false),
    Label("Data losowania", 40, 15, 100, 20),
    Label("Wylosowane liczby", 260, 15, 200, 20),
    Label("Najdłużej oczekiwane zestawy", 760, 15, 220, 20),
    Label("Wpisz ile losowań ma być przeszukanych", 1030, 15, 150, 35),
    Pane(kHelpText, WS_VSCROLL, false),
    Pane(kStartText, 0, true),
};

// Visibility and the read-only flag are compared on their own, so the styles are compared
// without the bits that carry them.
DWORD CreationStyle(const win32_test::ControlInfo& c) {
    DWORD style = c.style & ~static_cast<DWORD>(WS_VISIBLE);
    // ES_READONLY is cleared only for edits, since on other classes the same bit may be a style of
    // their own that must still be compared.
    if (c.className == "EDIT") style &= ~static_cast<DWORD>(ES_READONLY);
    return style;
}

void ExpectControl(const ExpectedControl& want, HWND control) {
    win32_test::ControlInfo got = win32_test::info(control);
    EXPECT_EQ(got.className, want.className);
    EXPECT_EQ(got.id, want.id);
    EXPECT_EQ(got.text, want.text);
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.width, want.width);
    EXPECT_EQ(got.height, want.height);
    // The expected side loses only WS_VISIBLE; the Field and Pane rows never include ES_READONLY.
    // On failure the whole actual style is printed in hex.
    EXPECT_EQ(CreationStyle(got), want.style & ~static_cast<DWORD>(WS_VISIBLE)) << std::hex << got.style;
    EXPECT_EQ(got.exStyle, want.exStyle);
    EXPECT_EQ(got.visible, want.visible);
    // No control is expected disabled at start-up, so no row carries an enabled flag.
    EXPECT_TRUE(got.enabled);
    EXPECT_EQ(got.readOnly, want.readOnly);
    EXPECT_EQ(got.fontHeight, want.fontHeight);
    EXPECT_EQ(got.fontFace, want.fontFace);
}

// Flattens a menu into one string, recursing into submenus. A leaf gives "id text;" and a submenu
// gives "text {...} ", for example "Plik {1001 Przygotuj wyszukiwanie;} ".
std::string Describe(const std::vector<win32_test::MenuItemInfo>& items) {
    std::string out;
    for (const win32_test::MenuItemInfo& item : items) {
        out += item.items.empty() ? std::to_string(item.id) + " " + item.text + ";"
                                  : item.text + " {" + Describe(item.items) + "} ";
    }
    return out;
}

TEST(StartUp, MakesEveryControlInCreationOrder) {
    EXPECT_EQ(RunProgram({}), 0);
    std::vector<HWND> children = win32_test::children(win32_test::mainWindow());
    // An ASSERT, so a count mismatch stops the test before the loop indexes kCreationOrder past
    // its end.
    ASSERT_EQ(children.size(), kCreationOrder.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Only the first 40 characters are traced, since the pane texts run to many lines; substr
        // copes with shorter texts.
        SCOPED_TRACE("child " + std::to_string(i) + " \"" + kCreationOrder[i].text.substr(0, 40) + "\"");
        ExpectControl(kCreationOrder[i], children[i]);
    }
}

TEST(StartUp, ShowsTheStartScreen) {
    RunProgram({});
    ExpectScreen(StartScreen);
}

TEST(StartUp, HandlesAreTheControlsTheyName) {
    RunProgram({});
    struct Row { HWND handle; int id; };
    const Row rows[] = {{hPrzycisk1, 1},   {hPrzycisk13, 13}, {hPrzycisk16, 16}, {hPrzycisk28, 28},
                        {hPrzycisk39, 39}, {hPrzycisk48, 48}, {hPrzycisk81, 81}, {hPole1, 51},
                        {hPole2, 401},     {hPole3, 53},      {hPole4, 54}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(row.handle, win32_test::control(row.id));
    }
    // No control has id 52: the second field is created with id 401.
    EXPECT_EQ(win32_test::control(52), nullptr);
    std::vector<HWND> children = win32_test::children(win32_test::mainWindow());
    // The labels and panes all have id 0, so their handles are checked by position: labels at 48
    // to 51, the help pane at 52 and the start pane at 53.
    ASSERT_EQ(children.size(), 54u);
    EXPECT_EQ(children[48], hEtykieta1);
    EXPECT_EQ(children[51], hEtykieta4);
    EXPECT_EQ(children[52], hPole5);
    EXPECT_EQ(children[53], hPole6);
}

TEST(StartUp, BuildsTheMenuBar) {
    RunProgram({});
    EXPECT_EQ(Describe(win32_test::menuBar(win32_test::mainWindow())),
              "Plik {1001 Przygotuj wyszukiwanie;} "
              "Pomoc {1003 Otwórz okno pomocy...;1004 Zamknij okno pomocy...;} ");
}

TEST(StartUp, TitleAndClassBackground) {
    RunProgram({});
    HWND window = win32_test::mainWindow();
    EXPECT_EQ(win32_test::windowTitle(window), "Program wyszukujący liczb które najdłużej nie wypadły.");
    // The texts reach the platform in code page 1250: ą is 0xB9, ó is 0xF3.
    EXPECT_NE(win32_test::windowTitle(window).find("wyszukuj\xb9" "cy liczb kt\xf3re"), std::string::npos);
    EXPECT_EQ(win32_test::classBackground(window), kGray);
    // Only the overlapped-window and visible bits are required; other style bits the window may
    // carry are ignored.
    EXPECT_EQ(win32_test::info(window).style & (WS_OVERLAPPEDWINDOW | WS_VISIBLE),
              static_cast<DWORD>(WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    EXPECT_EQ(win32_test::info(window).exStyle, static_cast<DWORD>(WS_EX_CLIENTEDGE));
}

TEST(StartUp, ClientAreaLosesTheMenuBarsHeight) {
    RunProgram({});
    RECT client = win32_test::clientRect(win32_test::mainWindow());
    EXPECT_EQ(client.right - client.left, 1350);
    // The menu bar's height comes out of the 750-pixel client height while the width stays 1350.
    // The next line guards against that check passing trivially with a zero-height bar.
    EXPECT_EQ(client.bottom - client.top, 750 - win32_test::menuBarHeight());
    EXPECT_GT(win32_test::menuBarHeight(), 0);
}

TEST(StartUp, CentresTheWindowTruncatingTowardZero) {
    RECT frame = {0, 0, 1350, 750};
    // The expected outer size is the 1350 by 750 client area grown by the same styles the window
    // uses, so the cases below depend only on the screen size.
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CLIENTEDGE);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    struct Case { const char* name; int extraWidth, extraHeight, x, y; };
    // The position is (screen minus window) / 2 in integer division. For 17 too few rows, -17 / 2
    // is -8, not -9. For 501 by 301 smaller it gives -250 and -150, and a screen 3 larger gives 1.
    const Case cases[] = {
        {"screen 400 x 300 larger", 400, 300, 200, 150},
        {"screen 3 larger", 3, 3, 1, 1},
        {"screen the window's size", 0, 0, 0, 0},
        {"screen 1 narrower", -1, 0, 0, 0},
        {"screen 17 lower", 0, -17, 0, -8},
        {"screen 501 x 301 smaller", -501, -301, -250, -150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // RunProgram is given the screen size for this run, so each case starts the program
        // afresh.
        RunProgram({}, width + c.extraWidth, height + c.extraHeight);
        RECT got = win32_test::windowRect(win32_test::mainWindow());
        EXPECT_EQ(got.left, c.x);
        EXPECT_EQ(got.top, c.y);
        EXPECT_EQ(got.right - got.left, width);
        EXPECT_EQ(got.bottom - got.top, height);
    }
}

TEST(StartUp, StartTextByteForByte) {
    RunProgram({});
    const std::string expected =
        "\r\n"
        "   Program wyszukuj\xb9" "cy w grach liczbowych takich jak Multi Multi, Mini lotto i lotto zestawy liczb.\r\n"
        "   kt\xf3re nie wypad\xb3y przez najd\xb3u\xbfszy okres losowa\xf1\r\n"
        "\r\n"
        "\r\n"
        "   Aby uruchomi\xe6 wyszukiwanie zestaw\xf3w liczb w lewym g\xf3rnym rogu ekrany klliknij pozycj\xea Plik\r\n"
        "   i z rozwini\xeatego menu wybierz pozycj\xea Przygotuj wyszukiwanie wedy pojawi\xb9 si\xea pola edycyjne\r\n"
        "   i przyciski z wyborem gier liczbowych w kt\xf3rych chcemy wyszukiwa\xe6 zestawy liczb.\r\n";
    // hPole6 is the start pane. Its text must match byte for byte, including every CR LF and the
    // leading spaces.
    EXPECT_EQ(win32_test::info(hPole6).text, expected);
}

// The labels draw black on the window's grey; every other control keeps the platform's
// colours, the panes too once they are read-only. The two grey brushes are function-static and
// so outlive win32_test::reset(): their colour is known to the layer only in the process whose
// start-up made them, which is why ctest runs each test in a process of its own.
TEST(StartUp, ColourAnswers) {
    RunProgram({});
    for (HWND label : {hEtykieta1, hEtykieta2, hEtykieta3, hEtykieta4}) {
        SCOPED_TRACE(win32_test::info(label).text);
        win32_test::ColourAnswer answer = win32_test::askColours(label);
        EXPECT_TRUE(answer.brush);
        EXPECT_EQ(answer.brushColour, kGray);
        EXPECT_EQ(answer.textColour, RGB(0, 0, 0));
        EXPECT_EQ(answer.backColour, kGray);
    }
    // None of these answer with a brush, the read-only panes included.
    for (HWND control : {hPole1, hPole2, hPole3, hPole4, hPole5, hPole6, hPrzycisk1, hPrzycisk81}) {
        SCOPED_TRACE(win32_test::info(control).id);
        EXPECT_FALSE(win32_test::askColours(control).brush);
    }
}

TEST(StartUp, PanesAnswerGreyWhileEditable) {
    RunProgram({});
    for (HWND pane : {hPole5, hPole6}) {
        SCOPED_TRACE(pane == hPole5 ? "help pane" : "start pane");
        // The answer depends on the pane's current read-only state, so the flag is cleared before
        // asking, not after.
        SendMessageA(pane, EM_SETREADONLY, FALSE, 0);
        win32_test::ColourAnswer answer = win32_test::askColours(pane);
        EXPECT_TRUE(answer.brush);
        EXPECT_EQ(answer.brushColour, kGray);
        EXPECT_EQ(answer.textColour, RGB(0, 0, 0));
        EXPECT_EQ(answer.backColour, kGray);
    }
    // The editable count field asks the same question and keeps the default colours.
    EXPECT_FALSE(win32_test::askColours(hPole4).brush);
}

TEST(StartUp, FailedRegistrationIsReported) {
    // reset comes first so that the test's own registration of the name "WindowClass" is in place
    // before WinMain tries the same name and fails.
    win32_test::reset();
    WNDCLASSEXA taken = {};
    taken.cbSize = sizeof(taken);
    taken.lpfnWndProc = DefWindowProcA;
    taken.lpszClassName = "WindowClass";
    ASSERT_NE(RegisterClassExA(&taken), 0);
    // WinMain is called directly with an empty command line, and a failed registration still ends
    // with 0.
    EXPECT_EQ(WinMain(nullptr, nullptr, const_cast<LPSTR>(""), SW_SHOWDEFAULT), 0);
    ASSERT_EQ(win32_test::messageBoxes().size(), 1u);
    const win32_test::MessageBoxCall& box = win32_test::messageBoxes()[0];
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.text, "Window Registration Failed!");
    EXPECT_EQ(box.caption, "Error!");
    EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONEXCLAMATION | MB_OK));
    // After the failure no main window exists; the message box has no owner.
    EXPECT_EQ(win32_test::mainWindow(), nullptr);
}

}  // namespace
