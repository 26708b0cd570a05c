// Each random search on windows of the real Multi Multi draws and on synthetic histories,
// with the candidates it drew, what it found and its time; the rows whose search reaches its
// attempt bound give the worst case a user can wait for.

#include <cstdio>
#include <numeric>
#include <random>
#include <string>

#include "bench_support.h"
#include "mask_searches.h"
#include "random_searches.h"

namespace {

// Random 20-of-80 draws from a fixed seed, shaped like the real history's number parts.
DrawLineList syntheticDraws(std::size_t count) {
    // The fixed seed makes each run build the same synthetic history, so its rows can be compared
    // from one run to the next.
    std::mt19937 rng(80'20);
    std::vector<int> pool(80);
    DrawLineList lines;
    for (std::size_t i = 0; i < count; ++i) {
        // The pool is reset to 1..80 in order before every shuffle, so each line is drawn from the
        // same starting pool.
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        // Only the first 20 numbers after the shuffle form the draw; sorting just those puts each
        // line in ascending order.
        std::sort(pool.begin(), pool.begin() + 20);
        std::string line;
        // The first number gets no separator, so the line is comma-joined with no leading or
        // trailing comma.
        for (int j = 0; j < 20; ++j) line += (j ? "," : "") + std::to_string(pool[j]);
        lines.push_back(line);
    }
    return lines;
}

// One line of every number of 1..80 but `missing`.
std::string allBut(int missing) {
    std::string line;
    // A number outside 1..80, such as the 0 that everyTriple passes, skips nothing and yields all
    // 80 numbers.
    for (int n = 1; n <= 80; ++n)
        if (n != missing) line += (line.empty() ? "" : ",") + std::to_string(n);
    return line;
}

// Every triple occurs.
DrawLineList everyTriple() { return {allBut(0)}; }

// Every five-number set occurs but 1, 2, 3, 4, 5: each other set misses one of 1..5.
DrawLineList everyQuintButOne() { return {allBut(1), allBut(2), allBut(3), allBut(4), allBut(5)}; }

// Returns "none" for no result; otherwise the count with its plural and the first set, e.g. two
// sets whose first is 4 9 17 give "2 sets, first 4 9 17".
std::string describe(const CombinationList& sets) {
    if (sets.empty()) return "none";
    std::string s = std::to_string(sets.size()) + " set" + (sets.size() > 1 ? "s" : "") + ", first";
    for (Number n : sets.front()) s += " " + std::to_string(n);
    return s;
}

using Search = CombinationList (*)(const DrawLineList&, std::size_t&);

// Each search at the bound its named function has.
CombinationList triple(const DrawLineList& lines, std::size_t& drawn) {
    // The triple search returns a single set; wrapping it as a list lets all four searches share
    // the Search signature.
    std::vector<Number> t = random_detail::findNeverAppearedTriple(lines, kTripleAttempts, drawn);
    // An empty triple becomes an empty list, so describe prints "none" for it.
    return t.empty() ? CombinationList{} : CombinationList{t};
}
CombinationList quints(const DrawLineList& lines, std::size_t& drawn) {
    return random_detail::findTenNeverAppearedQuints(lines, kQuintAttempts, drawn);
}
CombinationList eight(const DrawLineList& lines, std::size_t& drawn) {
    return mask_detail::findFewCommon<BitMask80>(lines, kEightAttempts, drawn);
}
CombinationList ten(const DrawLineList& lines, std::size_t& drawn) {
    return mask_detail::findFewCommon<Mask80>(lines, kTenAttempts, drawn);
}

// Each row holds a factory for its lines rather than the lines, so a history is built only when
// its row runs.
struct Row {
    const char* search;
    Search run;
    const char* input;
    DrawLineList (*lines)();
};

// The function-local static loads the file once, on first call, and every real row reads from that
// one list.
const DrawLineList& realDraws() {
    static const DrawLineList all = loadDraws("multi-multi.txt");
    return all;
}
DrawLineList real100() { return lastDraws(realDraws(), 100); }
DrawLineList real1000() { return lastDraws(realDraws(), 1000); }
// Returning by value hands each row its own copy of the whole history.
DrawLineList realAll() { return realDraws(); }
DrawLineList synthetic5000() { return syntheticDraws(5000); }
DrawLineList synthetic7000() { return syntheticDraws(7000); }
DrawLineList synthetic10000() { return syntheticDraws(10000); }
DrawLineList synthetic20000() { return syntheticDraws(20000); }

const Row kRows[] = {
    {"findNeverAppearedTripleInFlight", triple, "real, last 100", real100},
    {"findNeverAppearedTripleInFlight", triple, "real, last 1000", real1000},
    {"findNeverAppearedTripleInFlight", triple, "real, all", realAll},
    {"findNeverAppearedTripleInFlight", triple, "every triple", everyTriple},
    {"findTenNeverAppearedQuint5from80", quints, "real, last 100", real100},
    {"findTenNeverAppearedQuint5from80", quints, "real, last 1000", real1000},
    {"findTenNeverAppearedQuint5from80", quints, "real, all", realAll},
    {"findTenNeverAppearedQuint5from80", quints, "every set but one", everyQuintButOne},
    {"findEightWithoutSixOverlap", eight, "real, last 100", real100},
    {"findEightWithoutSixOverlap", eight, "real, last 1000", real1000},
    {"findEightWithoutSixOverlap", eight, "real, all", realAll},
    {"findEightWithoutSixOverlap", eight, "synthetic 5000", synthetic5000},
    {"findEightWithoutSixOverlap", eight, "synthetic 7000", synthetic7000},
    {"findEightWithoutSixOverlap", eight, "synthetic 20000", synthetic20000},
    {"findTenNeverHaving7Common", ten, "real, last 100", real100},
    {"findTenNeverHaving7Common", ten, "real, last 1000", real1000},
    {"findTenNeverHaving7Common", ten, "real, all", realAll},
    {"findTenNeverHaving7Common", ten, "synthetic 7000", synthetic7000},
    {"findTenNeverHaving7Common", ten, "synthetic 10000", synthetic10000},
    {"findTenNeverHaving7Common", ten, "synthetic 20000", synthetic20000},
};

void run() {
    std::printf("%-34s %-18s %6s %10s %9s %9s %9s  %s\n", "search", "draws", "lines", "candidates", "time [s]",
                "us/cand.", "heap [MB]", "result");
    for (const Row& row : kRows) {
        const DrawLineList lines = row.lines();
        // The search reports how many candidates it drew through this reference, so it starts at
        // zero for every row.
        std::size_t drawn = 0;
        CombinationList found;
        // Only the search runs inside the measured lambda; building the lines happens before it
        // and is not timed.
        const Measurement m = measure([&] { found = row.run(lines, drawn); });
        // Microseconds per candidate is the time over the drawn count: 0.5 s over 250000
        // candidates gives 2 us.
        std::printf("%-34s %-18s %6zu %10zu %9.3f %9.3f %9.1f  %s\n", row.search, row.input, lines.size(), drawn,
                    m.seconds, m.seconds * 1e6 / static_cast<double>(drawn), megabytes(m.peakHeapBytes),
                    describe(found).c_str());
        // Flushing after each row shows finished rows while a slow search that runs to its bound
        // is still going.
        std::fflush(stdout);
    }
    std::printf("candidates: drawn by the call (the bound when it found nothing or fewer than ten); time includes\n"
                "parsing and the appeared set or masks. Bounds: triple %zu, quint %zu, eight %zu, ten %zu.\n",
                kTripleAttempts, kQuintAttempts, kEightAttempts, kTenAttempts);
}

// The object at namespace scope is built before main, handing BenchSection this title and run.
const BenchSection section("random searches", &run);

}  // namespace
