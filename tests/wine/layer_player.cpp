// Plays the scenario on the window code running on our headless layer and prints what it
// shows after each step, in the same lines as the driver of the Windows program under Wine.
// Run in a working folder that holds the three draw-history files.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <windows.h>
#include <win32_test.h>

#include <sys/stat.h>

#include "codepage.h"
#include "download_faults.h"
#include "play_steps.h"
#include "report.h"
#include "scenario.h"

namespace {

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

std::vector<scenario::ControlState> ReadControls() {
    std::vector<scenario::ControlState> controls;
    for (HWND child : win32_test::children(win32_test::mainWindow())) {
        win32_test::ControlInfo c = win32_test::info(child);
        controls.push_back({c.className, c.id, c.text, c.visible, c.enabled, c.readOnly, c.x, c.y, c.width, c.height});
    }
    return controls;
}

scenario::ServerFiles ServerFiles() {
    const char* folder = std::getenv("SERVED_FOLDER");
    return {std::string(folder ? folder : ".") + "/"};
}

std::string FilesOfWorkingFolder() {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::directory_iterator(".")) {
        if (entry.is_directory()) continue;
        std::string bytes;
        scenario::ReadAll(entry.path().string(), bytes);
        files.emplace_back(w32::cp1250FromUtf8(entry.path().filename().string()), bytes);
    }
    std::sort(files.begin(), files.end());
    return scenario::FilesEvent(files);
}

// What a step leaves to do once the command it started has run: the download's.
std::function<void()> afterCommand;

void Play(const scenario::Step& step, std::vector<std::string>& events) {
    switch (step.action) {
        case scenario::Action::Menu:
            win32_test::chooseMenu(step.id);
            break;
        case scenario::Action::Click:
            if (!win32_test::click(step.id)) Print("refused\n");
            break;
        case scenario::Action::SetCount:
            SetWindowTextA(win32_test::control(54), step.text);
            break;
        case scenario::Action::RemoveFile:
            // As the layer's file calls do: the name in code page 1250, the file system in UTF-8.
            std::remove(w32::utf8FromCp1250(step.text).c_str());
            break;
        case scenario::Action::Download: {
            scenario::ServerFiles server = ServerFiles();
            if (!scenario::PrepareDownload(server, step.text)) Print("the download's fault could not be set up\n");
            if (!win32_test::click(81)) Print("refused\n");
            afterCommand = [server, &events] {
                if (!scenario::FinishDownload(server)) Print("the server could not be put back\n");
                events.push_back(FilesOfWorkingFolder());
            };
            break;
        }
        case scenario::Action::MakeReadOnly:
            chmod(w32::utf8FromCp1250(step.text).c_str(), 0444);
            break;
    }
}

}  // namespace

int main() {
    win32_test::reset();
    std::vector<std::string> events;
    win32_test::setMessageBoxHandler([&](const win32_test::MessageBoxCall& call) {
        events.push_back(scenario::BoxEvent(call.caption, call.text));
        return IDOK;
    });
    const char* fileName = "";  // the answer of the current step's file dialogs
    win32_test::setFileDialogHandler([&](const win32_test::FileDialogCall&) {
        events.push_back(scenario::FileDialogEvent(fileName));
        return std::string(fileName);
    });
    // Before each step, and after the last, the state that the step before left is printed.
    auto printState = [&] {
        if (afterCommand) std::exchange(afterCommand, nullptr)();
        Print(scenario::Describe(ReadControls(), events));
        events.clear();
    };
    std::vector<std::function<void()>> steps = {[] { Print("== start\n" + scenario::DescribeAll(ReadControls())); }};
    for (std::size_t i = 0; i < std::size(scenario::kSteps); ++i) {
        steps.push_back([&, i] {
            const scenario::Step& step = scenario::kSteps[i];
            printState();
            Print(scenario::Title(i, step));
            fileName = step.text;
            Play(step, events);
        });
    }
    steps.push_back(printState);
    int code = PlaySteps(steps);
    Print("exit code " + std::to_string(code) + "\n");
    return 0;
}
