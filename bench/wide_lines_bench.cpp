// Collecting the five-number combinations of lines far wider than a draw: each line of s numbers
// is C(s, 4) rows of the appeared set, so a field of such lines is the costly input of the
// five-number searches. A line inside a wide line collected before is skipped.

#include <cstdio>
#include <string>

#include "bench_support.h"
#include "exhaustive_searches.h"

namespace {

std::string lineOf(int from, int to, int skip) {
    std::string line;
    for (int n = from; n <= to; ++n)
        if (n != skip) line += std::to_string(n) + ",";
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
    };
    std::printf("%-45s %6s %10s %9s\n", "lines", "lines", "time [s]", "heap [MB]");
    for (const Case& c : cases) {
        const Measurement m = measure([&] { collectAppeared(kinds::sextuple5from6, c.lines); });
        std::printf("%-45s %6zu %10.4f %9.1f\n", c.name, c.lines.size(), m.seconds, megabytes(m.peakHeapBytes));
    }
}

const BenchSection section("wide lines", &run);

}  // namespace
