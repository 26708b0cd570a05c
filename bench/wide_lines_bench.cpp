// Collecting the five-number combinations of lines far wider than a draw: each line of s numbers
// is C(s, 4) rows of the appeared set, so a field of such lines is the costly input of the
// five-number searches. A line inside a wide line collected before is skipped, and so is every
// line once the set holds every combination.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "exhaustive_searches.h"
#include "random_source.h"

namespace {

std::string lineOf(int from, int to, int skip) {
    std::string line;
    for (int n = from; n <= to; ++n)
        if (n != skip) line += std::to_string(n) + ",";
    return line;
}

// Numbers distinct and drawn from 1..range by the program's own random source.
std::string drawnLine(int size, int range) {
    std::vector<int> pool(static_cast<std::size_t>(range));
    for (int n = 1; n <= range; ++n) pool[static_cast<std::size_t>(n - 1)] = n;
    std::string line;
    for (int i = 0; i < size; ++i) {
        const int pick = i + nextRandom() % (range - i);
        std::swap(pool[static_cast<std::size_t>(i)], pool[static_cast<std::size_t>(pick)]);
        line += std::to_string(pool[static_cast<std::size_t>(i)]) + ",";
    }
    return line;
}

// As many lines as fill about 65,000 characters, as the fuzzer makes them.
DrawLineList fill(const std::function<std::string(int)>& lineNumbered) {
    DrawLineList lines;
    std::size_t characters = 0;
    for (int i = 0; characters < 65'000; ++i) {
        lines.push_back(lineNumbered(i));
        characters += lines.back().size() + 2;
    }
    return lines;
}

void run() {
    struct Case {
        const char* name;
        DrawLineList lines;
    };
    const Case cases[] = {
        {"all 80 numbers, line after line", fill([](int) { return lineOf(1, 80, 0); })},
        {"80 numbers less one, the one changing", fill([](int i) { return lineOf(1, 80, i % 80 + 1); })},
        {"60 numbers, a window moving over 1..80", fill([](int i) { return lineOf(i % 21 + 1, i % 21 + 60, 0); })},
        {"60 numbers of 1..80, drawn anew for each line", fill([](int) { return drawnLine(60, 80); })},
        {"60 numbers of 1..79, drawn anew for each line", fill([](int) { return drawnLine(60, 79); })},
    };
    std::printf("%-45s %6s %10s %9s\n", "lines", "lines", "time [s]", "heap [MB]");
    for (const Case& c : cases) {
        const Measurement m = measure([&] { collectAppeared(kinds::sextuple5from6, c.lines); });
        std::printf("%-45s %6zu %10.4f %9.1f\n", c.name, c.lines.size(), m.seconds, megabytes(m.peakHeapBytes));
    }
}

const BenchSection section("wide lines", &run);

}  // namespace
