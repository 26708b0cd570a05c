// The hooks through which a test plays the user of the headless display.
#pragma once

#include <win32_test.h>

namespace w32 {

struct HeadlessHooks {
    int screenWidth = 1920, screenHeight = 1080;
    std::function<bool()> onIdle;
    bool idleExhausted = false;
    std::function<int(const win32_test::MessageBoxCall&)> answerMessageBox;
    std::vector<win32_test::MessageBoxCall> messageBoxes;
    std::function<std::string(const win32_test::FileDialogCall&)> answerFileDialog;
};

HeadlessHooks& headlessHooks();

}  // namespace w32
