// Every search button pressed end to end, as the user presses it: the real program on the
// headless layer loads the help text's window of real draws with "Wczytaj", then the press
// reads the drawn-numbers field, runs the search and appends its block to the results field.
// The window does not respond during a press, so its time is what the user waits.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>
#include <win32_test.h>
#include <windows.h>

#include "bench_support.h"
#include "controls.h"
#include "exhaustive_searches.h"
#include "play_steps.h"
#include "resident.h"
#include "results_field.h"
#include "search_commands.h"

namespace {

struct Game {
    int screenButton;
    int load;
    const char* data;      // the shipped history file
    const char* diskName;  // its name in the program's folder
};

const Game kMultiMulti = {14, 13, "multi-multi.txt", u8"Multi Multi wyniki losowań.txt"};
const Game kMiniLotto = {27, 25, "mini-lotto.txt", u8"Mini Lotto wyniki losowań.txt"};
const Game kLotto = {38, 36, "lotto.txt", u8"Lotto wyniki losowań.txt"};

struct Press {
    const char* button;
    int id;
    const Game* game;
    int draws;
};

// The help text's windows; the random searches without one take the whole history, where
// they reach their attempt bound and so take longest.
const Press kPresses[] = {
    {"MM Wyszukaj 2", 1, &kMultiMulti, 100},
    {"MM Wyszukaj 2 z 3", 2, &kMultiMulti, 50},
    {"MM Wyszukaj 3", 3, &kMultiMulti, 100000},
    {"MM Wyszukaj 3 z 4", 4, &kMultiMulti, 250},
    {"MM Wyszukaj 4", 5, &kMultiMulti, 3500},
    {"MM Wyszukaj 3 z 5", 6, &kMultiMulti, 100},
    {"MM Wyszukaj 4 z 5", 7, &kMultiMulti, 1000},
    {"MM Wyszukaj 4 z 6", 8, &kMultiMulti, 400},
    {"MM Wyszukaj 5 z 6", 9, &kMultiMulti, 4000},
    {"MM Wyszukaj 5 z 7", 10, &kMultiMulti, 1200},
    {"MM Wyszukaj 5 z 8", 11, &kMultiMulti, 700},
    {"MM Wyszukaj 5 z 5", 16, &kMultiMulti, 100000},
    {"MM Wyszukaj 6 z 8", 41, &kMultiMulti, 5000},
    {"MM Wyszukaj 7 z 10", 42, &kMultiMulti, 7000},
    {"ML Wyszukaj 1", 20, &kMiniLotto, 20},
    {"ML Wyszukaj 2", 21, &kMiniLotto, 100},
    {"ML Wyszukaj 2 z 3", 22, &kMiniLotto, 50},
    {"ML Wyszukaj 3 z 4", 23, &kMiniLotto, 250},
    {"ML Wyszukaj 3 z 5", 24, &kMiniLotto, 100},
    {"L Wyszukaj 1", 30, &kLotto, 20},
    {"L Wyszukaj 2", 31, &kLotto, 100},
    {"L Wyszukaj 2 z 3", 32, &kLotto, 50},
    {"L Wyszukaj 3", 33, &kLotto, 1000},
    {"L Wyszukaj 3 z 4", 34, &kLotto, 250},
    {"L Wyszukaj 3 z 5", 35, &kLotto, 100},
};

using Clock = std::chrono::steady_clock;

std::size_t LineCount(const std::string& text) {
    if (text.empty()) return 0;
    std::size_t lines = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\n';
    return lines;
}

// What the user waits for in one timed step: from the click until the program waits for
// input again, with the process's resident memory before it and at its peak.
struct StepFigures {
    double seconds = 0;
    double residentBefore = 0, residentPeak = 0;  // MB
    std::size_t fieldBytes = 0, fieldLines = 0;   // the results field's afterwards
};

// Makes steps that time what they do; a timed step ends when the next step starts.
struct StepTimer {
    std::vector<StepFigures> figures;
    Clock::time_point started;
    bool running = false;

    std::function<void()> timed(std::function<void()> action) {
        return [this, action] {
            stop();
            resetResidentPeak();
            figures.push_back({});
            figures.back().residentBefore = residentMegabytes("VmRSS:");
            running = true;
            started = Clock::now();
            action();
        };
    }
    std::function<void()> end() {
        return [this] { stop(); };
    }

    void stop() {
        if (!running) return;
        StepFigures& f = figures.back();
        f.seconds = std::chrono::duration<double>(Clock::now() - started).count();
        f.residentPeak = residentMegabytes("VmHWM:");
        const std::string results = win32_test::info(hPole2).text;
        f.fieldBytes = results.size();
        f.fieldLines = LineCount(results);
        running = false;
    }
};

// Runs the program through the load and the press, repeated, and returns each press's
// figures; the steps run whenever the program waits for input.
std::vector<StepFigures> TimePresses(const Press& press, int times = 1) {
    win32_test::reset();
    StepTimer timer;
    std::vector<std::function<void()>> steps = {
        [] { win32_test::chooseMenu(1001); },
        [&] { win32_test::click(press.game->screenButton); },
        [&] { win32_test::type(54, std::to_string(press.draws)); },
        [&] { win32_test::click(press.game->load); },
    };
    for (int i = 0; i < times; ++i) steps.push_back(timer.timed([&] { win32_test::click(press.id); }));
    steps.push_back(timer.end());
    PlaySteps(steps);
    return timer.figures;
}

double TimePress(const Press& press) { return TimePresses(press).front().seconds; }

// A folder of its own holding the three history files, made the current one.
std::string MakeWorkFolder() {
    char pattern[] = "/tmp/lotto-bench-XXXXXX";
    std::string folder = mkdtemp(pattern) ? pattern : "";
    for (const Game* game : {&kMultiMulti, &kMiniLotto, &kLotto}) {
        std::filesystem::copy_file(std::string(LOTTO_DATA_DIR) + "/" + game->data,
                                   folder + "/" + game->diskName);
    }
    return folder;
}

void run() {
    const std::string folder = MakeWorkFolder();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::printf("%-20s %6s %7s %10s %10s %9s\n", "button", "draws", "shown", "lines", "chars", "time [s]");
    double slowest = 0;
    const char* slowestButton = "";
    for (const Press& press : kPresses) {
        const double seconds = TimePress(press);
        const std::string results = win32_test::info(hPole2).text;
        std::printf("%-20s %6d %7zu %10zu %10zu %9.3f\n", press.button, press.draws,
                    LineCount(win32_test::info(hPole1).text), LineCount(results), results.size(),
                    seconds);
        std::fflush(stdout);
        if (seconds > slowest) {
            slowest = seconds;
            slowestButton = press.button;
        }
    }
    std::printf("slowest press: %s, %.3f s (field read, search, block formatted and appended)\n",
                slowestButton, slowest);
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

const BenchSection section("button presses", &run);

// The rows of the engine's own cap, formatted by sprintf as the rows' formats read and by the
// formats read once into their pieces, into texts reserved beforehand: the time of growing a
// text of 46 MB is not the formatting's.
void FormatRows() {
    const DrawLineList draws = lastDraws(loadDraws("multi-multi.txt"), 1500);
    FindAllResult all;
    const Measurement search = measure([&] { all = findAllNeverAppeared(kinds::sextuple5from6, draws); });
    const char* format = "%d, %d, %d, %d, %d, %d";
    std::string bySprintf, byPieces;
    for (std::string* text : {&bySprintf, &byPieces}) {
        text->resize(all.rows.size() * 24, ' ');
        text->clear();
    }
    const Measurement sprintfTime = measure([&] {
        char line[100];
        for (const std::vector<Number>& set : all.rows) {
            if (!bySprintf.empty()) bySprintf += "\r\n";
            std::snprintf(line, sizeof line, format, set[0], set[1], set[2], set[3], set[4], set[5]);
            bySprintf += line;
        }
    });
    const Measurement piecesTime = measure([&] {
        const SetFormat parsed = ParseSetFormat(format);
        for (const std::vector<Number>& set : all.rows) {
            if (!byPieces.empty()) byPieces += "\r\n";
            AppendSet(byPieces, parsed, set.data(), set.size());
        }
    });
    std::printf("MM Wyszukaj 5 z 6 over 1500 draws: %zu rows, %zu bytes; sprintf %.3f s, pieces %.3f s (%.1fx)%s\n",
                all.rows.size(), byPieces.size(), sprintfTime.seconds, piecesTime.seconds,
                sprintfTime.seconds / piecesTime.seconds, bySprintf == byPieces ? "" : "  DIFFERENT TEXTS");
    const Measurement block = measure([&] { SearchBlock(9, draws); });
    std::printf("its block of %zu rows, search and formatting into a growing text: %.3f s, peak heap %.0f MB "
                "(the search alone into a list of rows: %.3f s)\n",
                all.rows.size(), block.seconds, megabytes(block.peakHeapBytes), search.seconds);
}

// A results file of exactly that many bytes of search lines.
void WriteResultsFile(const std::string& name, std::size_t bytes) {
    std::ofstream out(name, std::ios::binary);
    const std::string line = "1, 2, 3, 4, 5, 6\r\n";
    std::size_t written = 0;
    for (; written + line.size() <= bytes; written += line.size()) out << line;
    out << std::string(bytes - written, '7');
}

// Opens the file through the open dialog on the Multi Multi screen.
StepFigures TimeOpen(const std::string& name) {
    win32_test::reset();
    win32_test::setFileDialogHandler([&](const win32_test::FileDialogCall&) { return name; });
    StepTimer timer;
    PlaySteps({
        [] { win32_test::chooseMenu(1001); },
        [] { win32_test::click(14); },
        timer.timed([] { win32_test::click(44); }),
        timer.end(),
    });
    return timer.figures.front();
}

// Presses with long lists: Mini Lotto's two heaviest searches over windows where they find tens
// and hundreds of thousands of sets, and a window of one draw, over which Multi Multi "Wyszukaj
// 5 z 6" reaches the find-all cap.
const Press kLongPresses[] = {
    {"ML Wyszukaj 3 z 4", 23, &kMiniLotto, 150},
    {"ML Wyszukaj 3 z 5", 24, &kMiniLotto, 100},
    {"MM Wyszukaj 5 z 6", 9, &kMultiMulti, 1},
};
const Press& kCapReached = kLongPresses[2];
constexpr std::size_t kOpenedFileBytes = std::size_t{50} << 20;

void PrintStep(const std::string& what, int draws, const StepFigures& f) {
    std::printf("%-22s %6d %10zu %10zu %9.3f %12.0f %10.0f\n", what.c_str(), draws, f.fieldLines, f.fieldBytes,
                f.seconds, f.residentBefore, f.residentPeak);
    std::fflush(stdout);
}

// The GTK display's figures come from a process of its own under Xvfb.
void RunOnGtk(const std::string& arguments) {
    const std::string command = std::string("bash ") + LOTTO_GTK_PRESS_SCRIPT + " '" + LOTTO_GTK_PRESS + "' " + arguments;
    std::fflush(stdout);  // before the child's lines
    if (std::system(command.c_str()) != 0) std::printf("(the GTK display could not be measured here)\n");
    std::fflush(stdout);
}

std::string GtkPressArguments(const Press& press, int times) {
    return std::to_string(press.game->screenButton) + " " + std::to_string(press.game->load) + " " +
           std::to_string(press.draws) + " " + std::to_string(press.id) + " " + std::to_string(times);
}

void runLongLists() {
    FormatRows();
    const std::string folder = MakeWorkFolder();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::printf("\nheadless display; a press shows every set its search returns, the find-all cap is %zu rows, "
                "the results field holds at most %zu bytes:\n",
                kFindAllRowCap, kResultsFieldBound);
    std::printf("%-22s %6s %10s %10s %9s %12s %10s\n", "step", "draws", "lines", "chars", "time [s]",
                "before [MB]", "peak [MB]");
    for (const Press& press : kLongPresses) PrintStep(press.button, press.draws, TimePresses(press).front());
    const std::vector<StepFigures> twice = TimePresses(kCapReached, 2);
    for (std::size_t i = 0; i < twice.size(); ++i)
        PrintStep(std::string(kCapReached.button) + " #" + std::to_string(i + 1), kCapReached.draws, twice[i]);
    WriteResultsFile("wyniki.txt", kOpenedFileBytes);
    const std::string opened = (std::filesystem::current_path() / "wyniki.txt").string();
    PrintStep("open a 50 MB file", 0, TimeOpen(opened));
    if (!win32_test::messageBoxes().empty())
        std::printf("  refused with: %s\n", win32_test::messageBoxes().front().text.c_str());

    std::printf("\nGTK display under Xvfb (\"answers\": the window takes input again; memory: the window's "
                "process):\n");
    for (const Press& press : kLongPresses) {
        std::printf("%s over %d draw%s:\n", press.button, press.draws, press.draws == 1 ? "" : "s");
        RunOnGtk(GtkPressArguments(press, 1));
    }
    std::printf("%s over %d draw, twice in a row:\n", kCapReached.button, kCapReached.draws);
    RunOnGtk(GtkPressArguments(kCapReached, 2));
    std::printf("open a 50 MB results file:\n");
    RunOnGtk("open 14 44 '" + opened + "'");
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}

const BenchSection longListsSection("long lists", &runLongLists);

}  // namespace
