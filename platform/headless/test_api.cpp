// Placeholder until the headless backend lands: every query answers "nothing there".
#include <win32_test.h>

namespace win32_test {
namespace {
std::vector<MessageBoxCall> noCalls;
}
void reset() {}
void setScreenSize(int, int) {}
void setIdleHandler(std::function<bool()>) {}
bool idleExhausted() { return false; }
bool click(int) { return false; }
bool chooseMenu(int) { return false; }
bool type(int, const std::string&) { return false; }
bool typeInto(HWND, const std::string&) { return false; }
void close() {}
void setMessageBoxHandler(std::function<int(const MessageBoxCall&)>) {}
const std::vector<MessageBoxCall>& messageBoxes() { return noCalls; }
void setFileDialogHandler(std::function<std::string(const FileDialogCall&)>) {}
HWND mainWindow() { return nullptr; }
std::vector<HWND> children(HWND) { return {}; }
ControlInfo info(HWND) { return {}; }
HWND control(int) { return nullptr; }
RECT windowRect(HWND) { return {}; }
RECT clientRect(HWND) { return {}; }
std::string windowTitle(HWND) { return {}; }
std::vector<MenuItemInfo> menuBar(HWND) { return {}; }
ColourAnswer askColours(HWND) { return {}; }
COLORREF classBackground(HWND) { return 0; }
int menuBarHeight() { return 0; }
}  // namespace win32_test
