// Times the Windows program's presses as its user waits for them, from a second process:
// each step's command is sent to the running program, and the step lasts until the program
// takes messages again. Message boxes are answered with OK and read; a file dialog gets the
// step's file name. Run in the program's working folder (bench/wine/press_timer.sh).
//
// Usage: press_timer.exe UNIX_PID STEP...
//   menu ID | click ID | count N   untimed steps: a menu item, a button, the count field
//   press ID                        a timed click
//   open ID FILE                    a click whose file dialog is answered with FILE, timed from
//                                   the dialog's closing
// UNIX_PID is the program's process as the host system numbers it, for its peak memory.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "remote_window.h"

namespace {

using namespace remote;

constexpr DWORD kPollMs = 5;
constexpr DWORD kAnswerAgainMs = 500;
constexpr DWORD kStepLimitMs = 900000;
constexpr int kResultsField = 401;

[[noreturn]] void Fail(const char* why) {
    std::printf("press_timer: %s\n", why);
    std::exit(2);
}

// The host system's figure, read through Wine's drive of its root folder.
double PeakMegabytes(const char* unixPid) {
    std::string name = std::string("Z:\\proc\\") + unixPid + "\\status";
    FILE* status = std::fopen(name.c_str(), "r");
    if (!status) return 0;
    char line[256];
    double peak = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) peak = std::atof(line + 6) / 1024.0;
    }
    std::fclose(status);
    return peak;
}

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

// Sends the message from a thread of its own and answers what the command shows meanwhile;
// returns the texts of the message boxes, and in fileChosen when the last file dialog closed.
// The step ends once the program answers again.
std::vector<std::string> Send(HWND main, Message message, const std::string& fileName,
                              LARGE_INTEGER* fileChosen = nullptr) {
    std::vector<std::string> boxes;
    HANDLE thread = CreateThread(NULL, 0, SendFromThread, &message, 0, NULL);
    if (!thread) Fail("no thread for a step");
    DWORD start = GetTickCount();
    while (WaitForSingleObject(thread, kPollMs) == WAIT_TIMEOUT) {
        if (GetTickCount() - start > kStepLimitMs) Fail("a step did not end");
        HWND dialog = FindDialog(main);
        if (!dialog) continue;
        HWND name = NameField(dialog);
        std::string path;
        if (name) {
            path = WorkingFolder() + "\\" + fileName;
        } else {
            boxes.push_back(TextOf(GetDlgItem(dialog, 0xFFFF)));
        }
        // An answer that the dialog did not take (it may still be starting up) is given again.
        for (DWORD waited = 0; IsWindow(dialog); waited += kPollMs) {
            if (waited % kAnswerAgainMs == 0) {
                if (name) SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
                PostMessageA(dialog, WM_COMMAND, IDOK, 0);
            }
            if (GetTickCount() - start > kStepLimitMs) Fail("a dialog did not close");
            Sleep(kPollMs);
        }
        if (name && fileChosen) *fileChosen = Now();
    }
    CloseHandle(thread);
    // The program takes a message again: the edit control lays out its text inside the
    // command, so only the paint of its visible lines remains.
    DWORD_PTR ignored;
    SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, kStepLimitMs, &ignored);
    return boxes;
}

Message Click(HWND main, int id) {
    return {main, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(main, id))};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) Fail("usage: press_timer.exe UNIX_PID STEP...");
    const char* unixPid = argv[1];
    HWND main = WaitForMainWindow();
    if (!main) Fail("no window of class WindowClass took messages within a minute");
    std::printf("%-16s %9s %14s %10s  %s\n", "step", "time [s]", "field bytes", "peak [MB]", "message");
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        if (i + 1 >= argc) Fail("a step without its argument");
        const int id = std::atoi(argv[++i]);
        if (step == "menu") {
            Send(main, {main, WM_COMMAND, MAKEWPARAM(id, 0), 0}, "");
        } else if (step == "click") {
            Send(main, Click(main, id), "");
        } else if (step == "count") {
            Send(main, {GetDlgItem(main, 54), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(argv[i])}, "");
        } else if (step == "press" || step == "open") {
            std::string file;
            if (step == "open") {
                if (i + 1 >= argc) Fail("open without its file");
                file = argv[++i];
            }
            LARGE_INTEGER frequency, start = Now();
            QueryPerformanceFrequency(&frequency);
            std::vector<std::string> boxes = Send(main, Click(main, id), file, &start);
            LARGE_INTEGER end = Now();
            double seconds = static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
            LRESULT length = SendMessageA(GetDlgItem(main, kResultsField), WM_GETTEXTLENGTH, 0, 0);
            std::printf("%-5s %-10d %9.2f %14lld %10.0f  %s\n", step.c_str(), id, seconds,
                        static_cast<long long>(length), PeakMegabytes(unixPid),
                        boxes.empty() ? "" : boxes.front().c_str());
        } else {
            Fail("unknown step");
        }
        std::fflush(stdout);
    }
    PostMessageA(main, WM_CLOSE, 0, 0);
    return 0;
}
