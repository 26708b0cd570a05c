// The window tree: creation, texts, places and the frame arithmetic.
#include "layer_fixture.h"

#include <cstring>
#include <string>

using namespace win32_test;

// The recorded log must begin WM_NCCREATE then WM_CREATE, and WM_CREATE already carries the handle
// CreateWindowExA later returns, so a procedure may keep the handle while creating.
TEST_F(LayerTest, CreationSendsNcCreateThenCreateBeforeReturning) {
    ASSERT_GE(received.size(), 2u);
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_NCCREATE));
    EXPECT_EQ(received[1].message, static_cast<UINT>(WM_CREATE));
    EXPECT_EQ(received[1].window, main) << "sent with the handle that CreateWindowExA then returned";
    EXPECT_EQ(createdName, "Test");
    EXPECT_EQ(createdWidth, 400);
    EXPECT_EQ(mainWindow(), main);
    EXPECT_EQ(windowTitle(main), "Test");
    // A window at 10,20 of width 400 and height 300 gives right 410 and bottom 320.
    RECT r = windowRect(main);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 410);
    EXPECT_EQ(r.bottom, 320);
}

// Returning -1 from WM_CREATE vetoes creation in Win32; every other message, WM_NCCREATE included,
// goes to the default procedure.
LRESULT CALLBACK refusingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_CREATE ? -1 : DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(LayerTest, CreationFailsForUnknownClassRefusedCreateOrMissingParent) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = refusingProc;
    wc.lpszClassName = "Refusing";
    ASSERT_NE(RegisterClassExA(&wc), 0);
    // Each of three faults alone yields a null handle: an unregistered class, a vetoed WM_CREATE,
    // and WS_CHILD with no parent.
    EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "Refusing", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWindowExA(0, "BUTTON", "", WS_CHILD, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr), nullptr);
}

TEST_F(LayerTest, ClassRegistrationRefusesDuplicatesInAnyCaseAndBadRecords) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "testclass";
    // Class names compare without case, so this name clashes with the fixture's TestClass.
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "same name as the fixture's class, other case";
    wc.lpszClassName = "Other";
    wc.cbSize = 0;
    EXPECT_EQ(RegisterClassExA(&wc), 0) << "wrong record size";
}

TEST_F(LayerTest, GetWindowTextCopiesAtMostSizeMinusOneBytesAndANul) {
    ASSERT_TRUE(SetWindowTextA(main, "abcdef"));
    struct Case { int size; int copied; std::string text; };
    // With buffer size n, at most n - 1 bytes of abcdef are copied and then a NUL: size 4 gives
    // abc and 3, size 1 only the NUL and 0.
    const Case cases[] = {{1, 0, ""}, {2, 1, "a"}, {4, 3, "abc"}, {6, 5, "abcde"}, {7, 6, "abcdef"}, {100, 6, "abcdef"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size));
        char buffer[128];
        // The x fill exposes any byte written past the terminator.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(GetWindowTextA(main, buffer, c.size), c.copied);
        EXPECT_EQ(std::string(buffer), c.text);
        EXPECT_EQ(buffer[c.copied + 1], 'x') << "nothing written past the NUL";
    }
    EXPECT_EQ(GetWindowTextLengthA(main), 6);
}

TEST_F(LayerTest, GetWindowTextWithSizeZeroWritesNothing) {
    SetWindowTextA(main, "abc");
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // Size 0 leaves no room even for a terminator, so nothing is written.
    EXPECT_EQ(GetWindowTextA(main, buffer, 0), 0);
    EXPECT_EQ(buffer[0], 'x');
}

TEST_F(LayerTest, TextsKeepCodePage1250BytesAndNullMeansEmpty) {
    // The bytes, CR LF and high ones included, must come back exactly, and the length counts
    // bytes.
    HWND edit = child("EDIT", 54, WS_VISIBLE | ES_MULTILINE);
    const std::string polish = "Wyczy\x9c\xe6 \xb9\xea\r\n\xaf\xf3\xb3w";
    ASSERT_TRUE(SetWindowTextA(edit, polish.c_str()));
    EXPECT_EQ(info(edit).text, polish);
    EXPECT_EQ(GetWindowTextLengthA(edit), static_cast<int>(polish.size()));
    // A null pointer sets an empty text instead of failing.
    SetWindowTextA(edit, nullptr);
    EXPECT_EQ(GetWindowTextLengthA(edit), 0);
}

TEST_F(LayerTest, CallsOnAMissingHandleDoNothing) {
    // Every call on a null handle reports failure or 0 and leaves the buffer alone.
    char buffer[8] = "keep";
    EXPECT_FALSE(SetWindowTextA(nullptr, "x"));
    EXPECT_EQ(GetWindowTextA(nullptr, buffer, 8), 0);
    EXPECT_EQ(GetWindowTextLengthA(nullptr), 0);
    EXPECT_FALSE(ShowWindow(nullptr, SW_SHOW));
    EXPECT_FALSE(EnableWindow(nullptr, TRUE));
    EXPECT_EQ(SendMessageA(nullptr, WM_SETFONT, 0, TRUE), 0);
    EXPECT_STREQ(buffer, "keep");
}

TEST_F(LayerTest, ChildrenKeepIdsPlacesAndCreationOrder) {
    HWND a = child("BUTTON", 14, WS_VISIBLE, "Multi Multi");
    HWND b = child("EDIT", 401, 0);
    HWND c = child("STATIC", 0, WS_VISIBLE, "Data");
    // children keeps creation order whatever the ids; GetDlgItem gives null for an id no child
    // has.
    EXPECT_EQ(children(main), (std::vector<HWND>{a, b, c}));
    EXPECT_EQ(GetDlgItem(main, 401), b);
    EXPECT_EQ(GetDlgItem(main, 52), nullptr);
    EXPECT_EQ(control(14), a);
    ControlInfo i = info(a);
    EXPECT_EQ(i.className, "BUTTON");
    EXPECT_EQ(i.text, "Multi Multi");
    EXPECT_EQ(i.id, 14);
    EXPECT_EQ(i.x, 5);
    EXPECT_EQ(i.y, 6);
    EXPECT_EQ(i.width, 70);
    EXPECT_EQ(i.height, 20);
    EXPECT_TRUE(i.visible);
    // Visibility follows WS_VISIBLE at creation, and b had none.
    EXPECT_FALSE(info(b).visible);
    // The size is kept even though it exceeds the 400 by 300 parent.
    MoveWindow(b, 0, 0, 1350, 750, TRUE);
    EXPECT_EQ(info(b).width, 1350);
    EXPECT_EQ(info(b).height, 750);
}

TEST_F(LayerTest, ShowAndEnableReturnThePreviousStateAndKeepTheirFlagsApart) {
    HWND button = child("BUTTON", 1, 0);
    // ShowWindow returns the previous visibility.
    EXPECT_FALSE(ShowWindow(button, SW_SHOW)) << "was hidden";
    EXPECT_TRUE(ShowWindow(button, SW_HIDE)) << "was visible";
    // EnableWindow returns nonzero only if the window was disabled before, the opposite sense to
    // ShowWindow.
    EXPECT_FALSE(EnableWindow(button, FALSE)) << "was enabled";
    EXPECT_TRUE(EnableWindow(button, TRUE)) << "was disabled";
    EnableWindow(button, FALSE);
    ShowWindow(button, SW_SHOW);
    ShowWindow(button, SW_HIDE);
    ShowWindow(button, SW_SHOW);
    EXPECT_FALSE(info(button).enabled) << "hiding and showing keep the enabled state";
}

TEST_F(LayerTest, FontsAndReadOnlyFlagsArriveByMessage) {
    HWND pane = child("EDIT", 0, WS_VISIBLE | ES_MULTILINE);
    HFONT font = CreateFontA(30, 0, 0, 0, 400, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    // WM_SETFONT copies height and face from the CreateFontA arguments; before it the height reads
    // 0.
    EXPECT_EQ(info(pane).fontHeight, 0);
    SendMessageA(pane, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(info(pane).fontHeight, 30);
    EXPECT_EQ(info(pane).fontFace, "Arial");
    EXPECT_EQ(SendMessageA(pane, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    // EM_SETREADONLY keeps the readOnly field and the ES_READONLY style bit in step both ways.
    EXPECT_NE(SendMessageA(pane, EM_SETREADONLY, TRUE, 0), 0);
    EXPECT_TRUE(info(pane).readOnly);
    EXPECT_TRUE(info(pane).style & ES_READONLY);
    SendMessageA(pane, EM_SETREADONLY, FALSE, 0);
    EXPECT_FALSE(info(pane).readOnly);
}

// From a 1350 by 750 client area the expected rectangles mean: an overlapped frame adds 8 on the
// sides and bottom and 31 on top, a client edge 2 more per side, a menu 20 more on top, a bare
// caption 3 and 26, a border 1.
TEST(FrameMetrics, AdjustWindowRectExWidensTheClientRectangle) {
    struct Case { const char* what; DWORD style; BOOL menu; DWORD exStyle; RECT expected; };
    const Case cases[] = {
        {"overlapped window with client edge", WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CLIENTEDGE, {-10, -33, 1360, 760}},
        {"overlapped window", WS_OVERLAPPEDWINDOW, FALSE, 0, {-8, -31, 1358, 758}},
        {"with a menu", WS_OVERLAPPEDWINDOW, TRUE, WS_EX_CLIENTEDGE, {-10, -53, 1360, 760}},
        {"caption without sizing frame", WS_CAPTION, FALSE, 0, {-3, -26, 1353, 753}},
        {"plain border", WS_BORDER, FALSE, 0, {-1, -1, 1351, 751}},
        {"no frame", WS_POPUP, FALSE, 0, {0, 0, 1350, 750}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RECT r{0, 0, 1350, 750};
        ASSERT_TRUE(AdjustWindowRectEx(&r, c.style, c.menu, c.exStyle));
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

// The outer size comes to 1370 by 793 and must give the 1350 by 750 client area back; a menu bar
// then comes out of the client height only.
TEST_F(LayerTest, ClientRectIsTheWindowLessItsFrameAndShrinksBySetMenu) {
    RECT r{0, 0, 1350, 750};
    AdjustWindowRectEx(&r, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_CLIENTEDGE);
    MoveWindow(main, 0, 0, r.right - r.left, r.bottom - r.top, TRUE);
    RECT client = clientRect(main);
    EXPECT_EQ(client.right, 1350);
    EXPECT_EQ(client.bottom, 750);
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_STRING, 1001, "Item");
    ASSERT_TRUE(SetMenu(main, bar));
    client = clientRect(main);
    EXPECT_EQ(client.right, 1350);
    EXPECT_EQ(client.bottom, 750 - menuBarHeight());
    EXPECT_GT(menuBarHeight(), 0);
    EXPECT_EQ(windowRect(main).bottom - windowRect(main).top, r.bottom - r.top) << "the window keeps its size";
}

TEST(FrameMetrics, ScreenSizeComesFromTheTestAndResetRestoresTheDefault) {
    // Without a fixture, reset runs first so the default 1920 by 1080 screen is seen rather than a
    // previous test's setting.
    reset();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    setScreenSize(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    reset();
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
}

TEST_F(LayerTest, ResetForgetsWindowsClassesAndMenus) {
    HMENU bar = CreateMenu();
    // reset drops every window, class and menu, so old handles fail and the class name is free
    // again.
    reset();
    EXPECT_EQ(mainWindow(), nullptr);
    EXPECT_FALSE(SetWindowTextA(main, "x"));
    EXPECT_FALSE(AppendMenuA(bar, MF_STRING, 1, "x"));
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = recordingProc;
    wc.lpszClassName = "TestClass";
    EXPECT_NE(RegisterClassExA(&wc), 0) << "the class is gone, so it registers again";
    HWND again = CreateWindowExA(0, "TestClass", "", 0, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NE(again, main) << "handles are never reused";
}

TEST_F(LayerTest, DefWindowProcClosesByDestroyingTheWindowAndItsChildren) {
    HWND button = child("BUTTON", 1);
    // The default WM_CLOSE handling destroys the window and its children; a destroyed handle
    // reports an empty class and answers 0.
    DefWindowProcA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(info(main).className, "");
    EXPECT_EQ(info(button).className, "");
    EXPECT_EQ(SendMessageA(button, WM_GETTEXTLENGTH, 0, 0), 0);
}

TEST_F(LayerTest, ANewTextIsReportedBySingleLineEditsOnly) {
    struct Case { const char* what; DWORD style; bool notifies; };
    const Case cases[] = {{"single-line", WS_VISIBLE, true}, {"multi-line", WS_VISIBLE | ES_MULTILINE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND edit = child("EDIT", 401, c.style);
        // Clearing the log drops the creation messages, so only what SetWindowTextA sends is
        // counted.
        received.clear();
        SetWindowTextA(edit, "1, 2");
        auto got = commands();
        ASSERT_EQ(got.size(), c.notifies ? 1u : 0u);
        if (c.notifies) {
            // The notification carries id 401 in the low word and EN_CHANGE in the high word.
            EXPECT_EQ(got[0].wParam, MAKEWPARAM(401, EN_CHANGE));
        }
        // Destroying the edit frees id 401 for the next case.
        DestroyWindow(edit);
    }
}
