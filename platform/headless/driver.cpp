// The headless display: nothing is drawn; the test's hooks stand in for the user.
#include "../core/driver.h"
#include "hooks.h"

namespace w32 {

namespace {

void nothing(Window&) {}
void nothingChanged(Window&, Change) {}

bool waitForInput() {
    HeadlessHooks& hooks = headlessHooks();
    bool acted = hooks.onIdle && hooks.onIdle();
    // An idle handler that acted but posted nothing would be called forever: that ends the loop too.
    if (!acted || (state().queue.empty() && !state().quitPosted)) {
        hooks.idleExhausted = true;
        return false;
    }
    return true;
}

int messageBox(HWND owner, const std::string& text, const std::string& caption, UINT flags) {
    HeadlessHooks& hooks = headlessHooks();
    win32_test::MessageBoxCall call{owner, text, caption, flags};
    hooks.messageBoxes.push_back(call);
    return hooks.answerMessageBox ? hooks.answerMessageBox(call) : IDOK;
}

std::string fileDialog(const FileDialogRequest& request) {
    HeadlessHooks& hooks = headlessHooks();
    if (!hooks.answerFileDialog) return "";
    return hooks.answerFileDialog({request.owner, request.save, request.filter, request.defExt, request.flags});
}

void screenSize(int& width, int& height) {
    width = headlessHooks().screenWidth;
    height = headlessHooks().screenHeight;
}

const Driver headless{nothing, nothing, nothingChanged, nothing, nothing, waitForInput, messageBox, fileDialog, screenSize};

}  // namespace

HeadlessHooks& headlessHooks() {
    static HeadlessHooks hooks;
    return hooks;
}

const Driver& displayDriver() { return headless; }

}  // namespace w32
