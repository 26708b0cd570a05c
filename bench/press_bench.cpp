// Every search button pressed end to end, as the user presses it: the real program on the
// headless layer loads the help text's window of real draws with "Wczytaj", then the press
// reads the drawn-numbers field, runs the search and appends its block to the results field.
// The window does not respond during a press, so its time is what the user waits.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>
#include <win32_test.h>
#include <windows.h>

#include "bench_support.h"
#include "controls.h"
#include "play_steps.h"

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

// Runs the program through one press and returns its seconds; the steps run whenever the
// program waits for input, so the press ends at the first wait after its click.
double TimePress(const Press& press) {
    win32_test::reset();
    Clock::time_point clicked, done;
    PlaySteps({
        [] { win32_test::chooseMenu(1001); },
        [&] { win32_test::click(press.game->screenButton); },
        [&] { win32_test::type(54, std::to_string(press.draws)); },
        [&] { win32_test::click(press.game->load); },
        [&] {
            clicked = Clock::now();
            win32_test::click(press.id);
        },
        [&] { done = Clock::now(); },
    });
    return std::chrono::duration<double>(done - clicked).count();
}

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

}  // namespace
