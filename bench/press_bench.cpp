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

// Runs the program through the load and the press, repeated, and returns the seconds of each
// press; the steps run whenever the program waits for input, so a press ends at the first
// wait after its click.
std::vector<double> TimePresses(const Press& press, int times = 1) {
    win32_test::reset();
    std::vector<Clock::time_point> clicks;
    std::vector<std::function<void()>> steps = {
        [] { win32_test::chooseMenu(1001); },
        [&] { win32_test::click(press.game->screenButton); },
        [&] { win32_test::type(54, std::to_string(press.draws)); },
        [&] { win32_test::click(press.game->load); },
    };
    for (int i = 0; i <= times; ++i) {
        steps.push_back([&, i] {
            clicks.push_back(Clock::now());
            if (i < times) win32_test::click(press.id);
        });
    }
    PlaySteps(steps);
    std::vector<double> seconds;
    for (std::size_t i = 1; i < clicks.size(); ++i)
        seconds.push_back(std::chrono::duration<double>(clicks[i] - clicks[i - 1]).count());
    return seconds;
}

double TimePress(const Press& press) { return TimePresses(press).front(); }

std::size_t LineCount(const std::string& text) {
    if (text.empty()) return 0;
    std::size_t lines = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\n';
    return lines;
}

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
    const Measurement block = measure([&] { SearchBlock(9, draws, kFindAllRowCap); });
    std::printf("its block of %zu rows, search and formatting into a growing text: %.3f s, peak heap %.0f MB "
                "(the search alone into a list of rows: %.3f s)\n",
                all.rows.size(), block.seconds, megabytes(block.peakHeapBytes), search.seconds);
}

// A results file of exactly that many bytes of search lines in the folder.
void WriteResultsFile(const std::string& name, std::size_t bytes) {
    std::ofstream out(name, std::ios::binary);
    const std::string line = "1, 2, 3, 4, 5, 6\r\n";
    std::size_t written = 0;
    for (; written + line.size() <= bytes; written += line.size()) out << line;
    out << std::string(bytes - written, '7');
}

// Opens the file through the open dialog; returns the seconds and what the box said.
double TimeOpen(const std::string& name, std::string& box) {
    win32_test::reset();
    win32_test::setFileDialogHandler([&](const win32_test::FileDialogCall&) { return name; });
    Clock::time_point clicked, done;
    PlaySteps({
        [] { win32_test::chooseMenu(1001); },
        [] { win32_test::click(14); },
        [&] {
            clicked = Clock::now();
            win32_test::click(44);
        },
        [&] { done = Clock::now(); },
    });
    box = win32_test::messageBoxes().empty() ? "" : win32_test::messageBoxes().front().text;
    return std::chrono::duration<double>(done - clicked).count();
}

// The heavy presses on one draw, as the Windows program's check under Wine has them, each on a
// fresh start; then the heaviest five times in a row, and the opening of large results files.
const Press kOneDrawPresses[] = {
    {"MM Wyszukaj 5 z 6", 9, &kMultiMulti, 1},
    {"MM Wyszukaj 3 z 4", 4, &kMultiMulti, 1},
    {"ML Wyszukaj 3 z 5", 24, &kMiniLotto, 1},
    {"L Wyszukaj 3", 33, &kLotto, 1},
};

void PrintPress(const char* what, int draws, double seconds, std::size_t heap) {
    const std::string results = win32_test::info(hPole2).text;
    std::printf("%-22s %6d %10zu %10zu %9.3f %9.0f\n", what, draws, LineCount(results), results.size(), seconds,
                megabytes(heap));
    std::fflush(stdout);
}

// The GTK display's figures come from a process of its own under Xvfb.
void RunOnGtk(const std::string& arguments) {
    const std::string command = std::string("bash ") + LOTTO_GTK_PRESS_SCRIPT + " '" + LOTTO_GTK_PRESS + "' " + arguments;
    std::fflush(stdout);  // before the child's lines
    if (std::system(command.c_str()) != 0) std::printf("(the GTK display could not be measured here)\n");
    std::fflush(stdout);
}

void runCapped() {
    FormatRows();
    const std::string folder = MakeWorkFolder();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    std::printf("\nheadless display, every press capped at %zu rows, the results field at %zu bytes:\n",
                kPressRowCap, kResultsFieldBound);
    std::printf("%-22s %6s %10s %10s %9s %9s\n", "press", "draws", "lines", "chars", "time [s]", "heap [MB]");
    std::vector<double> times;
    for (const Press& press : kOneDrawPresses) {
        Measurement m = measure([&] { times = TimePresses(press); });
        PrintPress(press.button, press.draws, times.front(), m.peakHeapBytes);
    }
    const Press capped = {"MM Wyszukaj 5 z 6", 9, &kMultiMulti, 1500};
    Measurement m = measure([&] { times = TimePresses(capped); });
    PrintPress(capped.button, capped.draws, times.front(), m.peakHeapBytes);
    constexpr int kTimes = 5;
    m = measure([&] { times = TimePresses(kOneDrawPresses[0], kTimes); });
    for (int i = 0; i < kTimes; ++i) {
        const std::string what = std::string(kOneDrawPresses[0].button) + " #" + std::to_string(i + 1);
        std::printf("%-22s %6d %10s %10s %9.3f\n", what.c_str(), 1, "", "", times[i]);
    }
    PrintPress("  after the five", 1, 0, m.peakHeapBytes);
    if (!win32_test::messageBoxes().empty())
        std::printf("  refused with: %s\n", win32_test::messageBoxes().front().text.c_str());
    for (std::size_t bytes : {kResultsFieldBound, std::size_t{100} << 20}) {
        WriteResultsFile("wyniki.txt", bytes);
        std::string box;
        const double seconds = TimeOpen("wyniki.txt", box);
        std::printf("open a %zu-byte results file: %.3f s, field %zu bytes%s%s\n", bytes, seconds,
                    win32_test::info(hPole2).text.size(), box.empty() ? "" : ", refused: ", box.c_str());
    }
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);

    std::printf("\nGTK display under Xvfb, MM Wyszukaj 5 z 6 over 1500 draws (window's peak resident memory):\n");
    RunOnGtk("14 13 1500 9 1");
    std::printf("the same over 1 draw, five times in a row:\n");
    RunOnGtk("14 13 1 9 5");
}

const BenchSection cappedSection("capped press", &runCapped);

}  // namespace
