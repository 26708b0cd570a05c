// User input through the test API: what reaches the program and what Windows would refuse.
#include "layer_fixture.h"

#include <string>

using namespace win32_test;

// A click counts only if the button is visible and enabled and its parent window is enabled too.
TEST_F(LayerTest, ClickReachesTheParentOnlyFromAVisibleEnabledButton) {
    struct Case { const char* what; bool hidden; bool disabled; bool parentDisabled; bool delivered; };
    const Case cases[] = {
        {"visible and enabled", false, false, false, true},
        {"hidden", true, false, false, false},
        {"disabled", false, true, false, false},
        {"hidden and disabled", true, true, false, false},
        {"parent disabled", false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp rebuilds main and the layer, so a button or a disabled main left by an earlier
        // case does not leak into this one.
        SetUp();
        HWND button = child("BUTTON", 13, c.hidden ? 0 : WS_VISIBLE);
        EnableWindow(button, !c.disabled);
        EnableWindow(main, !c.parentDisabled);
        received.clear();
        EXPECT_EQ(click(13), c.delivered);
        // runLoop dispatches whatever the click queued. With no idle handler set, it ends once the
        // queue is empty.
        runLoop();
        auto got = commands();
        ASSERT_EQ(got.size(), c.delivered ? 1u : 0u);
        if (!c.delivered) continue;
        EXPECT_EQ(got[0].window, main);
        // The low word is the control id and the high word BN_CLICKED; lParam is the button's
        // handle.
        EXPECT_EQ(got[0].wParam, MAKEWPARAM(13, BN_CLICKED));
        EXPECT_EQ(got[0].lParam, reinterpret_cast<LPARAM>(button));
    }
}

// click looks up a control of the BUTTON class by id, so edits, labels and unknown ids all fail.
TEST_F(LayerTest, ClickNeedsAButtonWithThatId) {
    child("EDIT", 54);
    child("STATIC", 7);
    EXPECT_FALSE(click(54)) << "an edit is no button";
    EXPECT_FALSE(click(7)) << "a label is no button";
    EXPECT_FALSE(click(99)) << "no control";
}

TEST_F(LayerTest, TypingAppendsToAnEditableFieldWithLineBreaksAsCrLf) {
    struct Case { const char* what; DWORD style; std::string keys; std::string text; };
    // Each edit starts with "7". LF, CR LF and a lone CR each become one CR LF, while a
    // single-line edit drops the breaks: "1\r\n2" gives "712".
    const Case cases[] = {
        {"digits", ES_MULTILINE, "120", "7120"},
        {"LF", ES_MULTILINE, "1\n2", "71\r\n2"},
        {"CR LF", ES_MULTILINE, "1\r\n2", "71\r\n2"},
        {"lone CR", ES_MULTILINE, "\r", "7\r\n"},
        {"two breaks", ES_MULTILINE, "\n\n", "7\r\n\r\n"},
        {"Polish letters", ES_MULTILINE, "\xb9\xea", "7\xb9\xea"},
        {"single line ignores Enter", 0, "1\r\n2", "712"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        HWND edit = child("EDIT", 54, WS_VISIBLE | c.style, "7");
        received.clear();
        EXPECT_TRUE(type(54, c.keys));
        EXPECT_EQ(info(edit).text, c.text);
        auto got = commands();
        ASSERT_FALSE(got.empty());
        // Typing may send more than one WM_COMMAND; only the last is checked, and it must be
        // EN_CHANGE from id 54.
        EXPECT_EQ(got.back().wParam, MAKEWPARAM(54, EN_CHANGE));
        EXPECT_EQ(got.back().lParam, reinterpret_cast<LPARAM>(edit));
    }
}

TEST_F(LayerTest, ReadOnlyHiddenOrDisabledFieldsRefuseTyping) {
    struct Case { const char* what; DWORD style; bool readOnly; bool disabled; };
    const Case cases[] = {
        {"read-only", WS_VISIBLE, true, false},
        {"hidden", 0, false, false},
        {"disabled", WS_VISIBLE, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        HWND edit = child("EDIT", 51, c.style | ES_MULTILINE, "1, 2");
        SendMessageA(edit, EM_SETREADONLY, c.readOnly, 0);
        EnableWindow(edit, !c.disabled);
        received.clear();
        // A refused keystroke must leave the text alone and send no command.
        EXPECT_FALSE(type(51, "3"));
        EXPECT_EQ(info(edit).text, "1, 2");
        EXPECT_TRUE(commands().empty());
    }
}

TEST_F(LayerTest, ReadOnlyCanBeLiftedAgainAndPanesAreReachedByHandle) {
    // The pane has id 0, so it is reached through typeInto by its handle rather than by id.
    HWND pane = child("EDIT", 0, WS_VISIBLE | ES_MULTILINE);
    SendMessageA(pane, EM_SETREADONLY, TRUE, 0);
    EXPECT_FALSE(typeInto(pane, "x"));
    SendMessageA(pane, EM_SETREADONLY, FALSE, 0);
    EXPECT_TRUE(typeInto(pane, "x"));
    EXPECT_EQ(info(pane).text, "x");
    EXPECT_FALSE(typeInto(nullptr, "x"));
}

TEST_F(LayerTest, MenuChoicePostsTheItemIdWithNoControl) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 1001, "Przygotuj wyszukiwanie");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "Plik");
    HMENU help = CreatePopupMenu();
    AppendMenuA(help, MF_STRING, 1003, "Otw\xf3rz okno pomocy...");
    AppendMenuA(help, MF_STRING | MF_GRAYED, 1004, "Zamknij okno pomocy...");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), "Pomoc");
    // chooseMenu finds items only through the window's menu bar, so before SetMenu even an
    // existing id fails.
    EXPECT_FALSE(chooseMenu(1001)) << "no menu bar yet";
    SetMenu(main, bar);

    EXPECT_TRUE(chooseMenu(1003));
    EXPECT_FALSE(chooseMenu(1004)) << "greyed";
    EXPECT_FALSE(chooseMenu(1002)) << "no such item";
    runLoop();
    auto got = commands();
    ASSERT_EQ(got.size(), 1u);
    // A menu command has 0 in the high word and no control in lParam, which tells it apart from a
    // control's notification.
    EXPECT_EQ(got[0].wParam, MAKEWPARAM(1003, 0));
    EXPECT_EQ(got[0].lParam, 0);

    // menuBar lists greyed items too, so 1004 appears as the second item of "Pomoc".
    auto items = menuBar(main);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Plik");
    ASSERT_EQ(items[0].items.size(), 1u);
    EXPECT_EQ(items[0].items[0].text, "Przygotuj wyszukiwanie");
    EXPECT_EQ(items[0].items[0].id, 1001u);
    EXPECT_EQ(items[1].text, "Pomoc");
    ASSERT_EQ(items[1].items.size(), 2u);
    EXPECT_EQ(items[1].items[1].id, 1004u);
}

TEST_F(LayerTest, CloseBoxSendsCloseToTheWindowProcedure) {
    received.clear();
    close();
    // close sends WM_CLOSE straight to the procedure, which is recorded before any loop runs.
    // recordingProc then posts a quit with code 0.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_CLOSE));
    EXPECT_EQ(runLoop(), 0u);
    EXPECT_FALSE(idleExhausted()) << "the loop ended by the quit message";
    EXPECT_EQ(info(main).className, "TestClass") << "the procedure handled WM_CLOSE itself, so the window lives";
}

TEST_F(LayerTest, AModalMessageBoxBlocksEveryInputToTheMainWindow) {
    child("BUTTON", 13, WS_VISIBLE);
    HWND edit = child("EDIT", 54, WS_VISIBLE | ES_MULTILINE);
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1001, "Item");
    SetMenu(main, bar);
    struct Attempt { bool clicked, chose, typed; };
    Attempt during{true, true, true};
    setMessageBoxHandler([&](const MessageBoxCall&) {
        // The handler runs while the box is up, so every attempt here must be refused, close()
        // included.
        during = {click(13), chooseMenu(1001), type(54, "5")};
        close();
        return IDOK;
    });
    received.clear();
    // The literal is split so the "d" is not read as one more hex digit of the \xb9 escape.
    EXPECT_EQ(MessageBoxA(main, "Nie uda\xb3o si\xea", "B\xb3\xb9" "d", MB_ICONERROR), IDOK);
    EXPECT_FALSE(during.clicked);
    EXPECT_FALSE(during.chose);
    EXPECT_FALSE(during.typed);
    EXPECT_TRUE(received.empty()) << "not even the close box got through";
    EXPECT_EQ(info(edit).text, "");

    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0].owner, main);
    EXPECT_EQ(messageBoxes()[0].text, "Nie uda\xb3o si\xea");
    EXPECT_EQ(messageBoxes()[0].caption, "B\xb3\xb9" "d");
    EXPECT_EQ(messageBoxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(click(13)) << "input comes through again once the box is gone";
}

TEST_F(LayerTest, MessageBoxAnswersComeFromTheHandlerAndDefaultToOk) {
    // With no handler the box answers IDOK, and a null caption is recorded as "Error".
    EXPECT_EQ(MessageBoxA(nullptr, "a", nullptr, MB_OK), IDOK);
    setMessageBoxHandler([](const MessageBoxCall& call) { return call.flags == MB_YESNO ? IDNO : IDOK; });
    EXPECT_EQ(MessageBoxA(main, "b", "c", MB_YESNO), IDNO);
    ASSERT_EQ(messageBoxes().size(), 2u);
    EXPECT_EQ(messageBoxes()[0].caption, "Error") << "no caption given";
}
