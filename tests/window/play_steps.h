// Plays the user through the real program on the headless layer: the one loop that the
// tests, the fuzz targets, the scenario player and the benchmark share. Independent of any
// test framework.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include <windows.h>
#include <win32_test.h>

// Starts WinMain on the layer as it is (reset it first). Whenever the program waits for input
// the next step runs; after the last one the user presses the close box. Returns what WinMain
// returns; the window state stays readable until the next reset.
inline int PlaySteps(const std::vector<std::function<void()>>& steps) {
    std::size_t next = 0;
    bool closed = false;
    win32_test::setIdleHandler([&] {
        if (next < steps.size()) {
            steps[next++]();
            // A step that reached nothing (a refused click, a check) must not end the loop.
            PostMessageA(win32_test::mainWindow(), WM_NULL, 0, 0);
            return true;
        }
        if (closed) return false;
        closed = true;
        win32_test::close();
        return true;
    });
    int result = WinMain(nullptr, nullptr, const_cast<LPSTR>(""), SW_SHOWDEFAULT);
    win32_test::setIdleHandler(nullptr);  // it refers to this call's locals
    return result;
}
