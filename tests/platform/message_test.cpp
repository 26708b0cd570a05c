// The message queue: posting, the quit message, and the test's idle handler as the user.
#include "layer_fixture.h"

using namespace win32_test;

// WM_USER + 1 is posted after the quit yet still comes first: the quit waits until the queue is
// empty. GetMessageA then returns FALSE, with the exit code in wParam.
TEST_F(LayerTest, TheQuitMessageComesAfterEveryPostedMessageWithItsExitCode) {
    received.clear();
    PostMessageA(main, WM_USER, 1, 2);
    PostQuitMessage(3);
    PostMessageA(main, WM_USER + 1, 0, 0);
    MSG msg;
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
    EXPECT_EQ(msg.wParam, 1u);
    EXPECT_EQ(msg.lParam, 2);
    ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER + 1));
    EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
    // GetMessageA only takes messages off the queue; they reach recordingProc only through
    // DispatchMessageA.
    EXPECT_TRUE(received.empty()) << "nothing is dispatched by GetMessageA itself";
}

TEST_F(LayerTest, DispatchCallsTheWindowProcedureOfTheMessage) {
    HWND button = child("BUTTON", 1, WS_VISIBLE);
    PostMessageA(main, WM_USER, 7, 8);
    PostMessageA(button, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("posted"));
    received.clear();
    runLoop();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].message, static_cast<UINT>(WM_USER));
    // The WM_SETTEXT went to the button's own class procedure, so only main's WM_USER shows in
    // received.
    EXPECT_EQ(info(button).text, "posted") << "the button's own procedure took its message";
    // Posting to a handle no window has fails.
    EXPECT_FALSE(PostMessageA(reinterpret_cast<HWND>(0x1), WM_USER, 0, 0)) << "no such window";
}

// The handler runs each time the queue is empty. It posts one click on each of its first two
// calls, returns false on the third, and that ends the loop, hence step 3.
TEST_F(LayerTest, TheIdleHandlerPlaysTheUserUntilItHasNothingMoreToDo) {
    child("BUTTON", 14, WS_VISIBLE);
    int step = 0;
    setIdleHandler([&] {
        switch (step++) {
            case 0: return click(14);
            case 1: return click(14);
            default: return false;
        }
    });
    received.clear();
    EXPECT_EQ(runLoop(), 0u);
    EXPECT_TRUE(idleExhausted());
    EXPECT_EQ(commands().size(), 2u);
    EXPECT_EQ(step, 3);
}

TEST_F(LayerTest, AnIdleHandlerThatPostsNothingEndsTheLoop) {
    struct Case { const char* what; bool answer; };
    // Returning true while posting nothing also ends the wait after a single call.
    for (const Case& c : {Case{"returns false", false}, Case{"returns true", true}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        int calls = 0;
        setIdleHandler([&] {
            ++calls;
            return c.answer;
        });
        MSG msg;
        EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
        EXPECT_TRUE(idleExhausted());
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(LayerTest, WithoutAnIdleHandlerAnEmptyQueueEndsTheLoop) {
    EXPECT_FALSE(idleExhausted());
    runLoop();
    EXPECT_TRUE(idleExhausted());
    setIdleHandler([] { return false; });
    // Installing a handler clears the exhausted flag left by the previous loop.
    EXPECT_FALSE(idleExhausted()) << "a new handler starts afresh";
}

// close() from the idle handler makes recordingProc post a quit, so the loop ends on WM_QUIT
// rather than by exhaustion.
TEST_F(LayerTest, ClosingFromTheIdleHandlerQuitsWithoutExhaustion) {
    setIdleHandler([] {
        close();
        return true;
    });
    EXPECT_EQ(runLoop(), 0u);
    EXPECT_FALSE(idleExhausted());
}
