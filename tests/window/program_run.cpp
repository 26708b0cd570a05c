/*
 * Runs the real program on the headless layer with a scripted user, then reads back what it shows.
 * RunProgram resets the layer, sets the screen size and hands the steps to PlaySteps. Click,
 * Choose and Type turn layer calls into steps that record a test failure when the action does not
 * reach the program. Screens lists, for each ScreenId, the steps that reach that screen from
 * start-up and the keys visible there. ExpectScreen and DescribeControls read the main window's
 * children through Key. WorkFolder switches the current folder to a fresh temporary one and back
 * again.
 */
#include "program_run.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <unistd.h>

#include <gtest/gtest.h>
#include <win32_test.h>

#include "controls.h"
#include "play_steps.h"

int RunProgram(const std::vector<UserStep>& steps, int screenWidth, int screenHeight) {
    // Resetting first drops the windows and handlers of any earlier run; the screen size is then
    // set on the fresh layer before WinMain starts.
    win32_test::reset();
    win32_test::setScreenSize(screenWidth, screenHeight);
    return PlaySteps(steps);
}

// The id is captured by value because the step runs later, inside the program's message loop,
// after this call has returned.
UserStep Click(int buttonId) {
    return [buttonId] { EXPECT_TRUE(win32_test::click(buttonId)) << "button " << buttonId; };
}

UserStep Choose(int menuItemId) {
    return [menuItemId] { EXPECT_TRUE(win32_test::chooseMenu(menuItemId)) << "menu item " << menuItemId; };
}

UserStep Type(int fieldId, const std::string& textCp1250) {
    return [fieldId, textCp1250] { EXPECT_TRUE(win32_test::type(fieldId, textCp1250)) << "field " << fieldId; };
}

// Takes its steps by value, so a Screen's shared reach list stays unchanged. For example,
// Then({Choose(1001)}, {Click(14)}) gives two steps.
std::vector<UserStep> Then(std::vector<UserStep> steps, std::initializer_list<UserStep> more) {
    steps.insert(steps.end(), more);
    return steps;
}

WorkFolder::WorkFolder() {
    char current[4096];
    // Falls back to "." when getcwd fails.
    previous_ = getcwd(current, sizeof current) ? current : ".";
    char pattern[] = "/tmp/lotto-work-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then names the new folder; on failure path_ is
    // empty and the expectations report it.
    path_ = mkdtemp(pattern) ? pattern : "";
    EXPECT_FALSE(path_.empty());
    EXPECT_EQ(chdir(path_.c_str()), 0);
}

WorkFolder::~WorkFolder() {
    // Goes back before removing, so the process is not left inside a deleted folder. The
    // error_code overload keeps remove_all from throwing in a destructor.
    EXPECT_EQ(chdir(previous_.c_str()), 0);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WorkFolder::write(const std::string& name, const std::string& bytes) const {
    // Binary mode writes CR LF and bytes from 0x80 up unchanged.
    std::ofstream out(path_ + "/" + name, std::ios::binary);
    out << bytes;
    EXPECT_TRUE(out.good()) << name;
}

const char kMultiMultiFile[] = u8"Multi Multi wyniki losowań.txt";
const char kLottoFile[] = u8"Lotto wyniki losowań.txt";
const char kMiniLottoFile[] = u8"Mini Lotto wyniki losowań.txt";

std::string TextOf(HWND control) { return win32_test::info(control).text; }

namespace {

// The two panes get the negative keys; every other control is known by its own id.
int Key(HWND control) {
    if (control == hPole5) return kHelpPane;
    if (control == hPole6) return kStartPane;
    return win32_test::info(control).id;
}

// Labels are told apart by handle, since their id is 0 like the panes'.
bool IsLabel(HWND control) {
    return control == hEtykieta1 || control == hEtykieta2 || control == hEtykieta3 ||
           control == hEtykieta4;
}

// Both ends are included: Range(1, 13) gives 13 ids.
std::set<int> Range(int first, int last) {
    std::set<int> ids;
    for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
}

std::set<int> Union(std::initializer_list<std::set<int>> parts) {
    std::set<int> all;
    for (const std::set<int>& part : parts) all.insert(part.begin(), part.end());
    return all;
}

const std::set<int> kFields = {51, 401, 53, 54};

}  // namespace

std::set<int> VisibleControls() {
    std::set<int> keys;
    for (HWND child : win32_test::children(win32_test::mainWindow())) {
        if (!IsLabel(child) && win32_test::info(child).visible) keys.insert(Key(child));
    }
    return keys;
}

const std::vector<Screen>& Screens() {
    // In the order of ScreenId.
    static const std::vector<Screen> screens = {
        {"StartScreen", {}, {kStartPane}},
        {"GameChoiceScreen", {Choose(1001)}, Union({kFields, {14, 27, 38, 81}})},
        {"MultiMultiScreen", {Choose(1001), Click(14)},
         Union({kFields, Range(1, 13), {15, 16}, Range(41, 44)})},
        {"MiniLottoScreen", {Choose(1001), Click(27)},
         Union({kFields, Range(20, 26), {28, 47, 48}})},
        {"LottoScreen", {Choose(1001), Click(38)},
         Union({kFields, Range(30, 37), {39, 45, 46}})},
        {"HelpScreen", {Choose(1001), Choose(1003)}, {kHelpPane}},
    };
    return screens;
}

const Screen& ScreenOf(ScreenId id) { return Screens().at(id); }

void ExpectScreen(ScreenId id) {
    const Screen& screen = ScreenOf(id);
    SCOPED_TRACE(screen.name);
    // Comparing sets ignores order. The labels are checked on their own because VisibleControls
    // leaves them out.
    EXPECT_EQ(VisibleControls(), screen.visible);
    for (HWND label : {hEtykieta1, hEtykieta2, hEtykieta3, hEtykieta4}) {
        EXPECT_TRUE(win32_test::info(label).visible) << win32_test::info(label).text;
    }
}

std::string DescribeControls() {
    std::ostringstream out;
    for (HWND child : win32_test::children(win32_test::mainWindow())) {
        win32_test::ControlInfo c = win32_test::info(child);
        // The text is quoted so that an empty text shows as "", which tests find and replace.
        out << Key(child) << (c.visible ? " shown" : " hidden")
            << (c.enabled ? " enabled " : " disabled ") << '"' << c.text << "\"\n";
    }
    return out.str();
}
