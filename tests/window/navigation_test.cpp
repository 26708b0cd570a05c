// Moving between the screens, the "Wyczyść" buttons, commands that belong to no handler, and
// closing the window.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <win32_test.h>

#include "controls.h"
#include "program_run.h"

namespace {

// A command leads from its home screen to its target. Menu items work on every screen and lead
// to their target from each; a button is visible only on its home screen, so from any other
// its click does not reach the program and nothing changes.
struct Navigation {
    int command;
    bool menu;
    ScreenId home;
    ScreenId target;
};

const Navigation kNavigation[] = {
    {1001, true, StartScreen, GameChoiceScreen},    // PrepareSearch
    {1003, true, GameChoiceScreen, HelpScreen},     // ShowHelp
    {1004, true, HelpScreen, GameChoiceScreen},     // CloseHelp
    {14, false, GameChoiceScreen, MultiMultiScreen},  // ShowGameScreen
    {27, false, GameChoiceScreen, MiniLottoScreen},
    {38, false, GameChoiceScreen, LottoScreen},
    {15, false, MultiMultiScreen, GameChoiceScreen},  // ShowGameChoice
    {28, false, MiniLottoScreen, GameChoiceScreen},
    {39, false, LottoScreen, GameChoiceScreen},
    {12, false, MultiMultiScreen, MultiMultiScreen},  // ClearGameScreen
    {26, false, MiniLottoScreen, MiniLottoScreen},
    {37, false, LottoScreen, LottoScreen},
};

TEST(Navigation, EveryCommandFromEveryScreen) {
    for (const Navigation& n : kNavigation) {
        for (ScreenId from : {StartScreen, GameChoiceScreen, MultiMultiScreen, MiniLottoScreen,
                              LottoScreen, HelpScreen}) {
            const bool reaches = n.menu || from == n.home;
            SCOPED_TRACE("command " + std::to_string(n.command) + " on " + ScreenOf(from).name);
            RunProgram(Then(ScreenOf(from).reach, {[&] {
                ExpectScreen(from);
                EXPECT_EQ(n.menu ? win32_test::chooseMenu(n.command) : win32_test::click(n.command),
                          reaches);
            }}));
            ExpectScreen(reaches ? n.target : from);
        }
    }
}

// What a search or a load leaves disabled: every button but the "Wyczyść" ones.
void DisableAllButClear() {
    for (HWND child : win32_test::children(win32_test::mainWindow())) {
        win32_test::ControlInfo c = win32_test::info(child);
        if (c.className == "BUTTON" && c.id != 12 && c.id != 26 && c.id != 37) EnableWindow(child, FALSE);
    }
}

std::vector<int> EnabledButtons() {
    std::vector<int> ids;
    for (HWND child : win32_test::children(win32_test::mainWindow())) {
        win32_test::ControlInfo c = win32_test::info(child);
        if (c.className == "BUTTON" && c.enabled) ids.push_back(c.id);
    }
    return ids;
}

// What a load, a search and the user's typing leave in the four fields.
void FillFields() {
    SetWindowTextA(hPole1, "1,2,3\r\n4,5,6");
    SetWindowTextA(hPole2, "7, 8");
    SetWindowTextA(hPole3, "1. 27.01.1957\r\n2. 03.02.1957");
    SetWindowTextA(hPole4, "2");
}

TEST(Navigation, ScreenChangesKeepEnabledFlagsAndFieldTexts) {
    std::string before;
    RunProgram({Choose(1001), FillFields, DisableAllButClear, [&] { before = DescribeControls(); },
                Choose(1003), Choose(1004), Choose(1001), [&] { EXPECT_EQ(DescribeControls(), before); }});
    EXPECT_EQ(EnabledButtons(), (std::vector<int>{12, 26, 37}));
}

// A disabled button's click does not reach the program, and it stays disabled on its screen.
TEST(Navigation, DisabledButtonStaysDisabledOnItsScreen) {
    RunProgram({Choose(1001), [] { EnableWindow(hPrzycisk5, FALSE); }, Click(27), Choose(1003),
                Choose(1004), Click(14), [] {
                    ExpectScreen(MultiMultiScreen);
                    EXPECT_FALSE(win32_test::info(hPrzycisk5).enabled);
                    EXPECT_FALSE(win32_test::click(5));
                }});
    EXPECT_FALSE(win32_test::info(hPrzycisk5).enabled);
}

TEST(Navigation, ClearEmptiesTheFieldsAndEnablesItsScreensButtons) {
    struct Case { int command; ScreenId screen; std::vector<int> enabled; };
    const Case cases[] = {
        {12, MultiMultiScreen, {1, 2, 3, 4, 5, 6, 7, 16, 8, 9, 10, 11, 12, 13, 41, 42, 15, 26, 37}},
        {26, MiniLottoScreen, {12, 20, 21, 22, 23, 24, 25, 26, 28, 37}},
        {37, LottoScreen, {12, 26, 30, 31, 32, 33, 34, 35, 37, 39}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        RunProgram(Then(ScreenOf(c.screen).reach,
                        {FillFields, DisableAllButClear, Click(c.command), [&] { ExpectScreen(c.screen); }}));
        EXPECT_EQ(EnabledButtons(), c.enabled);  // in creation order
        for (HWND field : {hPole1, hPole2, hPole3, hPole4}) {
            SCOPED_TRACE(win32_test::info(field).id);
            EXPECT_EQ(win32_test::info(field).text, "");
        }
    }
}

TEST(Navigation, ClearWithEverythingEnabledOnlyEmptiesTheFields) {
    std::string before;
    RunProgram({Choose(1001), Click(38), FillFields, [&] { before = DescribeControls(); }, Click(37)});
    std::string expected = before;
    for (std::string text : {"1,2,3\r\n4,5,6", "7, 8", "1. 27.01.1957\r\n2. 03.02.1957"}) {
        expected.replace(expected.find(text), text.size(), "");
    }
    expected.replace(expected.find("\"2\""), 3, "\"\"");
    EXPECT_EQ(DescribeControls(), expected);
}

// A field's notification, a pane's id 0 or any id without a command: nothing changes and the
// procedure answers 0.
TEST(Navigation, CommandsWithoutHandlerChangeNothing) {
    const WPARAM commands[] = {52, 0, 999, 51, 401, 53, 54, 1002, 40, 49, 80, 82,
                               MAKEWPARAM(54, EN_CHANGE), MAKEWPARAM(0, EN_SETFOCUS)};
    for (ScreenId screen : {StartScreen, GameChoiceScreen, MultiMultiScreen, HelpScreen}) {
        SCOPED_TRACE(ScreenOf(screen).name);
        RunProgram(Then(ScreenOf(screen).reach, {FillFields, [&] {
            const std::string before = DescribeControls();
            for (WPARAM command : commands) {
                SCOPED_TRACE(command);
                EXPECT_EQ(SendMessageA(win32_test::mainWindow(), WM_COMMAND, command, 0), 0);
                EXPECT_EQ(DescribeControls(), before);
            }
        }}));
    }
}

// Only the low word names the command; the notification code and the sender are not looked at.
TEST(Navigation, CommandIsTheLowWordOfWParam) {
    RunProgram({[] {
        EXPECT_EQ(SendMessageA(win32_test::mainWindow(), WM_COMMAND, MAKEWPARAM(1001, 1),
                               reinterpret_cast<LPARAM>(hPole4)), 0);
        ExpectScreen(GameChoiceScreen);
        SendMessageA(win32_test::mainWindow(), WM_COMMAND, MAKEWPARAM(38, EN_CHANGE), 0);
        ExpectScreen(LottoScreen);
    }});
}

// Typing into the count field sends its notifications; they change nothing else.
TEST(Navigation, TypingIntoTheCountField) {
    std::string before;
    RunProgram({Choose(1001), [&] { before = DescribeControls(); },
                [] { EXPECT_TRUE(win32_test::type(54, "12\n")); }});
    std::string expected = before;
    expected.replace(expected.find("54 shown enabled \"\""), 19, "54 shown enabled \"12\r\n\"");
    EXPECT_EQ(DescribeControls(), expected);
}

TEST(Navigation, ReadOnlyFieldsAndPanesRefuseTyping) {
    RunProgram({Choose(1001), [] {
        for (int id : {51, 401, 53}) EXPECT_FALSE(win32_test::type(id, "5")) << id;
        EXPECT_FALSE(win32_test::typeInto(hPole6, "5"));
    }});
    for (HWND field : {hPole1, hPole2, hPole3}) EXPECT_EQ(win32_test::info(field).text, "");
}

TEST(Close, EndsTheLoopWithExitCodeZero) {
    EXPECT_EQ(RunProgram({Choose(1001), Click(14)}), 0);
    EXPECT_FALSE(win32_test::idleExhausted());  // ended by the quit message, not by running dry
    // The window is not destroyed: it goes with the process.
    EXPECT_EQ(win32_test::info(win32_test::mainWindow()).className, "WindowClass");
}

}  // namespace
