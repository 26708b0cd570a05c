// Plays the scenario on the running Windows program from a second process, as a user would,
// and prints what the program shows after each step. Run in the program's working folder.
// With --picture it stops after the step marked for a picture and leaves the program open.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "download_faults.h"
#include "file_steps.h"
#include "remote_window.h"
#include "report.h"
#include "scenario.h"

namespace {

using namespace remote;

constexpr DWORD kPollMs = 20;
constexpr DWORD kStepLimitMs = 120000;  // the slowest search of the scenario takes well under that

void Print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void Fail(const std::string& why) {
    Print("driver: " + why + "\n");
    std::exit(2);
}

// In the order of the window's children, which is their creation order.
std::vector<scenario::ControlState> ReadControls(HWND main) {
    std::vector<scenario::ControlState> controls;
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[64] = "";
        GetClassNameA(child, className, sizeof className);
        LONG style = GetWindowLongA(child, GWL_STYLE);
        RECT place;
        GetWindowRect(child, &place);
        MapWindowPoints(NULL, main, reinterpret_cast<POINT*>(&place), 2);
        bool edit = _stricmp(className, "Edit") == 0;
        controls.push_back({className, GetDlgCtrlID(child), TextOf(child), (style & WS_VISIBLE) != 0,
                            IsWindowEnabled(child) != FALSE, edit && (style & ES_READONLY) != 0, place.left,
                            place.top, place.right - place.left, place.bottom - place.top});
    }
    return controls;
}

bool PastStepLimit(DWORD stepStart) { return GetTickCount() - stepStart > kStepLimitMs; }

void WaitUntilGone(HWND dialog, DWORD stepStart) {
    while (IsWindow(dialog)) {
        if (PastStepLimit(stepStart)) Fail("a dialog did not close");
        Sleep(kPollMs);
    }
}

// Sends the message from a thread of its own, which returns once the command has run to its
// end; meanwhile every message box the command shows is read and answered with OK, and every
// file dialog with the name given.
std::vector<std::string> SendAndAnswer(HWND main, Message message, const char* fileName = "") {
    std::vector<std::string> events;
    HANDLE thread = CreateThread(NULL, 0, SendFromThread, &message, 0, NULL);
    if (!thread) Fail("no thread for a step");
    DWORD stepStart = GetTickCount();
    while (WaitForSingleObject(thread, kPollMs) == WAIT_TIMEOUT) {
        if (PastStepLimit(stepStart)) Fail("a step did not end");
        HWND dialog = FindDialog(main);
        if (!dialog) continue;
        WPARAM answer = IDOK;
        if (HWND name = NameField(dialog)) {
            events.push_back(scenario::FileDialogEvent(fileName));
            // The whole path: the folder a dialog starts in is the system's choice.
            std::string path = WorkingFolder() + "\\" + fileName;
            SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
            if (!*fileName) answer = IDCANCEL;
        } else {
            events.push_back(scenario::BoxEvent(TextOf(dialog), TextOf(GetDlgItem(dialog, 0xFFFF))));
        }
        PostMessageA(dialog, WM_COMMAND, answer, 0);
        WaitUntilGone(dialog, stepStart);
    }
    CloseHandle(thread);
    return events;
}

// The server's folder through Wine's drive Z:, which is the Unix root.
scenario::ServerFiles ServerFiles() {
    char folder[MAX_PATH] = "";
    GetEnvironmentVariableA("SERVED_FOLDER", folder, MAX_PATH);
    std::string path = std::string("Z:") + folder + "/";
    for (char& c : path) c = c == '/' ? '\\' : c;
    return {path};
}

std::string FilesOfWorkingFolder() {
    std::vector<std::pair<std::string, std::string>> files;
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA("*", &found);
    for (bool more = search != INVALID_HANDLE_VALUE; more; more = FindNextFileA(search, &found)) {
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        std::string bytes;
        if (!scenario::ReadAll(found.cFileName, bytes)) Fail(std::string("cannot read ") + found.cFileName);
        files.emplace_back(found.cFileName, bytes);
    }
    if (search != INVALID_HANDLE_VALUE) FindClose(search);
    std::sort(files.begin(), files.end());
    return scenario::FilesEvent(files);
}

std::vector<std::string> Play(HWND main, const scenario::Step& step);

std::vector<std::string> Download(HWND main, const scenario::Step& step) {
    scenario::ServerFiles server = ServerFiles();
    if (!scenario::PrepareDownload(server, step.text)) Fail("the download's fault could not be set up");
    std::vector<std::string> events = Play(main, {scenario::Action::Click, 81, ""});
    if (!scenario::FinishDownload(server)) Fail("the server could not be put back");
    events.push_back(FilesOfWorkingFolder());
    return events;
}

std::vector<std::string> Play(HWND main, const scenario::Step& step) {
    switch (step.action) {
        case scenario::Action::Menu:
            return SendAndAnswer(main, {main, WM_COMMAND, MAKEWPARAM(step.id, 0), 0});
        case scenario::Action::Click: {
            HWND button = GetDlgItem(main, step.id);
            if (!button || !IsWindowVisible(button) || !IsWindowEnabled(button)) {
                Print("refused\n");
                return {};
            }
            return SendAndAnswer(main, {main, WM_COMMAND, MAKEWPARAM(step.id, BN_CLICKED),
                                        reinterpret_cast<LPARAM>(button)}, step.text);
        }
        case scenario::Action::SetCount:
            return SendAndAnswer(main, {GetDlgItem(main, 54), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(step.text)});
        case scenario::Action::RemoveFile:
            DeleteFileA(step.text);
            return {};
        case scenario::Action::Download:
            return Download(main, step);
        case scenario::Action::MakeReadOnly:
            SetFileAttributesA(step.text, FILE_ATTRIBUTE_READONLY);
            return {};
        case scenario::Action::WriteFile:
            if (!scenario::WriteWholeFile(step.text, step.content)) Fail("the file could not be written");
            return {};
        case scenario::Action::HoldOpen:
            if (!scenario::HoldOpenForWriting(step.text)) Fail("the file could not be held open");
            return {};
        case scenario::Action::Release:
            scenario::ReleaseHeldFiles();
            return {};
    }
    return {};
}

// The close box, then the program's exit code.
void CloseProgram(HWND main) {
    DWORD processId = 0;
    GetWindowThreadProcessId(main, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) Fail("the program's process cannot be opened");
    PostMessageA(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process, 30000) != WAIT_OBJECT_0) Fail("the program did not end");
    DWORD code = 0;
    GetExitCodeProcess(process, &code);
    CloseHandle(process);
    Print("exit code " + std::to_string(code) + "\n");
}

}  // namespace

int main(int argc, char** argv) {
    _setmode(_fileno(stdout), _O_BINARY);  // the same bytes as the native player: LF, code page 1250
    bool picture = argc > 1 && std::strcmp(argv[1], "--picture") == 0;
    HWND main = WaitForMainWindow();
    if (!main) Fail("no window of class WindowClass took messages within a minute");
    std::vector<scenario::ControlState> controls = ReadControls(main);
    Print("== start\n" + scenario::DescribeAll(controls) + scenario::Describe(controls, {}));
    std::size_t index = 0;
    for (const scenario::Step& step : scenario::kSteps) {
        Print(scenario::Title(index++, step));
        std::vector<std::string> events = Play(main, step);
        Print(scenario::Describe(ReadControls(main), events));
        if (picture && step.picture) return 0;
    }
    CloseProgram(main);
    return 0;
}
