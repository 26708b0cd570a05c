// A main window with a recording window procedure on the headless display.
#pragma once

#include <gtest/gtest.h>
#include <win32_test.h>
#include <windows.h>

#include <string>
#include <vector>

// One record of each call to recordingProc, in call order.
struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// The shared state is static because recordingProc is a plain function pointer with no test
// object; SetUp resets it for each test.
class LayerTest : public ::testing::Test {
protected:
    static inline std::vector<Received> received;
    // When set, WM_CTLCOLOR* for this control is answered with `answerBrush` and black on grey.
    static inline HWND colouredControl = nullptr;
    static inline HBRUSH answerBrush = nullptr;
    // What WM_CREATE carried, copied while its record still lives.
    static inline std::string createdName;
    static inline int createdWidth = 0;

    // Every message is recorded before it is handled. Colour queries for any control other than
    // colouredControl return 0, and WM_CTLCOLORBTN falls through to DefWindowProcA.
    static LRESULT CALLBACK recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        received.push_back({window, message, wParam, lParam});
        switch (message) {
            case WM_CREATE: {
                auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
                // lpszName is copied because the CREATESTRUCTA record is gone once WM_CREATE
                // returns.
                createdName = cs->lpszName;
                createdWidth = cs->cx;
                return 0;
            }
            // No DestroyWindow is called, so the window outlives the quit.
            case WM_CLOSE: PostQuitMessage(0); return 0;
            case WM_CTLCOLORSTATIC:
            case WM_CTLCOLOREDIT:
                if (reinterpret_cast<HWND>(lParam) != colouredControl) return 0;
                SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
                SetBkColor(reinterpret_cast<HDC>(wParam), RGB(169, 169, 169));
                return reinterpret_cast<LRESULT>(answerBrush);
            default: return DefWindowProcA(window, message, wParam, lParam);
        }
    }

    void SetUp() override {
        // The layer is reset before anything is registered, so "TestClass" from an earlier test
        // does not clash with this registration.
        win32_test::reset();
        received.clear();
        createdName.clear();
        createdWidth = 0;
        colouredControl = nullptr;
        answerBrush = nullptr;
        WNDCLASSEXA wc{};
        wc.cbSize = sizeof(wc);
        wc.lpfnWndProc = recordingProc;
        wc.hbrBackground = CreateSolidBrush(RGB(169, 169, 169));
        wc.lpszClassName = "TestClass";
        ASSERT_NE(RegisterClassExA(&wc), 0);
        main = CreateWindowExA(WS_EX_CLIENTEDGE, "TestClass", "Test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 400,
                               300, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(main, nullptr);
    }

    HWND child(const char* className, int id, DWORD style = WS_VISIBLE, const char* text = "") {
        // The id travels in the HMENU argument, cast through INT_PTR. Every child gets the same
        // rectangle.
        return CreateWindowExA(0, className, text, WS_CHILD | style, 5, 6, 70, 20, main,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }

    // Runs the message loop as WinMain does until GetMessageA returns 0; gives the last wParam.
    static WPARAM runLoop() {
        MSG msg;
        // Testing > 0 also ends the loop if GetMessageA returns -1.
        while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        return msg.wParam;
    }

    // Keeps only the WM_COMMAND records, in the order they arrived.
    static std::vector<Received> commands() {
        std::vector<Received> out;
        for (const Received& r : received)
            if (r.message == WM_COMMAND) out.push_back(r);
        return out;
    }

    HWND main = nullptr;
};
