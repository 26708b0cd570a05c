// Runs the real program on the headless layer with a scripted user, and reads back its screens.
#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include <windows.h>

// Something the user does while the program waits for input, or a check between two commands.
using UserStep = std::function<void()>;

// Starts WinMain on a fresh layer. Whenever the program waits for input the next step runs;
// after the last one the user presses the close box. Returns what WinMain returns; the
// window state stays readable until the next run.
int RunProgram(const std::vector<UserStep>& steps, int screenWidth = 1920, int screenHeight = 1080);

// Steps of the user.
UserStep Click(int buttonId);
UserStep Choose(int menuItemId);
UserStep Type(int fieldId, const std::string& textCp1250);

// The steps followed by more.
std::vector<UserStep> Then(std::vector<UserStep> steps, std::initializer_list<UserStep> more);

// A fresh folder made the current one for the life of the object, so that the program finds
// the history files written there; removed with everything in it afterwards.
class WorkFolder {
public:
    WorkFolder();
    ~WorkFolder();
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    // Writes the bytes as they are to the file of that UTF-8 name in the folder.
    void write(const std::string& name, const std::string& bytes) const;
    std::string path() const { return path_; }

private:
    std::string path_;
    std::string previous_;
};

// The UTF-8 names (u8 literals: the sources are compiled to code page 1250) under which the program's history files lie on disk.
extern const char kMultiMultiFile[];
extern const char kLottoFile[];
extern const char kMiniLottoFile[];

// The text of a field or pane, in code page 1250.
std::string TextOf(HWND control);

// The labels and panes have id 0: the tests know the panes by these keys instead.
constexpr int kHelpPane = -5;
constexpr int kStartPane = -6;

// Keys of the visible controls, the four labels left out (they show on every screen).
std::set<int> VisibleControls();

enum ScreenId { StartScreen, GameChoiceScreen, MultiMultiScreen, MiniLottoScreen, LottoScreen, HelpScreen };

struct Screen {
    const char* name;
    std::vector<UserStep> reach;  // from start-up
    std::set<int> visible;
};

const std::vector<Screen>& Screens();
const Screen& ScreenOf(ScreenId id);

// Exactly the screen's controls are visible, and the four labels.
void ExpectScreen(ScreenId id);

// Every child's key, visibility, enabled flag and text, one line each, so that a change shows
// as a difference of lines.
std::string DescribeControls();
