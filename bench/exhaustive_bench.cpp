// Each exhaustive search over the window of draws that the help text recommends for its kind,
// with the literal ordered-set search beside it where that can finish within a minute.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench_support.h"
#include "exhaustive_searches.h"
#include "literal_search.h"

namespace {

// One benchmarked search: firstHit picks findFirstNeverAppeared, reported as one row or none, over
// findAllNeverAppeared; window is how many of the newest draws of file are searched.
struct Row {
    const char* name;
    const ExhaustiveKind& kind;
    bool firstHit;
    const char* file;
    std::size_t window;
};

const Row kRows[] = {
    {"findNeverAppearedPair", kinds::pair80, true, "multi-multi.txt", 100},
    {"findNeverAppearedTripleFromPairs", kinds::tripleFromPairs80, true, "multi-multi.txt", 50},
    {"findAllNeverAppearedQuads3from4InFlight", kinds::quads3from4, false, "multi-multi.txt", 250},
    {"findAllNeverAppearedQuad4from4InFlight", kinds::quad4from4, false, "multi-multi.txt", 3500},
    {"findAllNeverAppearedQuintuple3from5AnyOrder", kinds::quintuple3from5, false, "multi-multi.txt", 100},
    {"findAllNeverAppearedQuint4from5InFlight", kinds::quint4from5, false, "multi-multi.txt", 1000},
    {"findAllNeverAppearedSextuple4from6InFlight", kinds::sextuple4from6, false, "multi-multi.txt", 400},
    {"findAllNeverAppearedSextuple5from6InFlight", kinds::sextuple5from6, false, "multi-multi.txt", 4000},
    {"findAllNeverAppearedSevens5from7", kinds::sevens5from7, false, "multi-multi.txt", 1200},
    {"findAllNeverAppearedOcts5from8InFlight", kinds::octs5from8, false, "multi-multi.txt", 700},
    {"findNeverAppearedSingle_1_42", kinds::single42, true, "mini-lotto.txt", 20},
    {"findAllNeverAppearedPairs_1_42", kinds::pairs42, false, "mini-lotto.txt", 100},
    {"findAllNeverAppearedTriple2from3AnyOrder42_pairg", kinds::triple2from3_42, false, "mini-lotto.txt", 50},
    {"findAllNeverAppearedQuad3from4AnyOrder42_tripleg", kinds::quad3from4_42, false, "mini-lotto.txt", 250},
    {"findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg", kinds::quintuple3from5_42, false, "mini-lotto.txt", 100},
    {"findNeverAppearedSingle_1_49", kinds::single49, true, "lotto.txt", 20},
    {"findNeverAppearedPair_1_49", kinds::pair49, true, "lotto.txt", 100},
    {"findNeverAppearedTripleFromPairs_1_49", kinds::tripleFromPairs49, true, "lotto.txt", 50},
    {"findAllNeverAppearedTriple_1_49", kinds::triple49, false, "lotto.txt", 1000},
    {"findNeverAppearedQuadrupleFromTriples_1_49", kinds::quadrupleFromTriples49, true, "lotto.txt", 250},
    {"findNeverAppearedQuintupleFromTriples_1_49", kinds::quintupleFromTriples49, true, "lotto.txt", 100},
};

// The literal search is run only where its full scan could end within the minute.
constexpr std::uint64_t kLiteralCandidateLimit = 25'000'000;
// Passed to the literal search as its time limit; a run that reaches it is printed as a lower
// bound.
constexpr double kLiteralSeconds = 60;

// Each history file is read once for all the rows that use it.
const DrawLineList& history(const std::string& file) {
    // std::map nodes never move, so the returned reference stays valid while later files are
    // added; each row still copies its window through lastDraws.
    static std::map<std::string, DrawLineList> loaded;
    auto it = loaded.find(file);
    if (it == loaded.end()) it = loaded.emplace(file, loadDraws(file)).first;
    return it->second;
}

void run() {
    std::printf("%-55s %6s %9s %10s %9s %12s %9s\n", "search", "draws", "rows", "time [s]", "heap [MB]",
                "literal [s]", "speed-up");
    for (const Row& row : kRows) {
        const DrawLineList lines = lastDraws(history(row.file), row.window);
        std::size_t rows = 0;
        bool cut = false;
        // Only the search is inside measure, so loading the history and cutting the window are
        // neither timed nor metered.
        const Measurement m = measure([&] {
            if (row.firstHit) {
                rows = findFirstNeverAppeared(row.kind, lines).empty() ? 0 : 1;
            } else {
                FindAllResult r = findAllNeverAppeared(row.kind, lines);
                rows = r.rows.size();
                cut = r.cut;
            }
        });
        // The '+' sits directly after an eight-wide count, so cut and uncut rows keep the same
        // columns.
        std::printf("%-55s %6zu %8zu%s %10.4f %9.1f", row.name, lines.size(), rows, cut ? "+" : " ", m.seconds,
                    megabytes(m.peakHeapBytes));
        // Rows whose candidate count exceeds the limit skip the literal search: binomial(49, 3) =
        // 18,424 would run, binomial(80, 6) = 300,500,200 would not.
        if (binomial(row.kind.range, row.kind.setSize) > kLiteralCandidateLimit) {
            std::printf(" %12s %9s\n", "not run", "-");
            continue;
        }
        literal::Outcome literalOutcome;
        // The literal search gets the same window, range, set and key sizes, whether the kind
        // reads number sequences, and whether one hit ends it.
        const Measurement lm = measure([&] {
            literalOutcome = literal::search(lines, row.kind.range, row.kind.setSize, row.kind.keySize,
                                             row.kind.reader == LineReader::numberSequence, row.firstHit,
                                             kLiteralSeconds);
        });
        // An unfinished literal run is printed as '>60' and its ratio as a lower bound on the
        // speed-up, since its true time is longer.
        if (literalOutcome.finished)
            std::printf(" %12.3f %8.0fx\n", lm.seconds, lm.seconds / m.seconds);
        else
            std::printf(" %11s%.0f %7s%.0fx\n", ">", kLiteralSeconds, ">", lm.seconds / m.seconds);
        std::fflush(stdout);
    }
    std::printf("rows: sets found (first-hit: 1 or 0); '+': cut at %zu rows. heap: peak above the start, rows "
                "included.\n",
                kFindAllRowCap);
}

// Sections run in name order, so this one precedes the worst-window section, and the argument
// "exhaustive" selects both.
const BenchSection section("exhaustive searches", &run);

// The heavy searches, whose time depends most on the window: a short window gives so many sets
// that the search soon reaches its cap, a long one so few prefixes that the walk soon ends; the
// worst lies between.
const char* const kHeavy[] = {
    "findAllNeverAppearedOcts5from8InFlight",      "findAllNeverAppearedSevens5from7",
    "findAllNeverAppearedSextuple5from6InFlight",  "findAllNeverAppearedSextuple4from6InFlight",
    "findAllNeverAppearedQuint4from5InFlight",     "findAllNeverAppearedQuintuple3from5AnyOrder",
};

// One engine timing: the window actually used (lastDraws clamps it), the sets counted up to the
// cap, whether the cap was passed, and the best time.
struct Timed {
    std::size_t window = 0;
    std::size_t sets = 0;
    bool cut = false;
    double seconds = 0;
};

// The engine alone: the appeared set and the walk, counting the sets up to the row cap of a
// find-all search without keeping them; the best of `runs`, so that others' load counts less.
Timed timeEngine(const ExhaustiveKind& kind, const DrawLineList& draws, std::size_t window, int runs) {
    const DrawLineList lines = lastDraws(draws, window);
    // seconds starts at 1e300 so the first run's time always replaces it; window, sets and cut
    // come from the last run.
    Timed t{lines.size(), 0, false, 1e300};
    for (int i = 0; i < runs; ++i) {
        std::size_t sets = 0;
        const Measurement m = measure([&] {
            forEachNeverAppeared(collectAppeared(kind, lines), kind.setSize,
                                 [&](const Number*) { return ++sets <= kFindAllRowCap; });
        });
        // A count above kFindAllRowCap is reported as the cap itself with cut set, so sets never
        // exceeds the cap a find-all search would keep.
        t = {lines.size(), std::min(sets, kFindAllRowCap), sets > kFindAllRowCap, std::min(t.seconds, m.seconds)};
    }
    return t;
}

// Windows a quarter apart from 10 draws to all of them, then ten steps between the two
// neighbours of the slowest.
Timed worstWindow(const ExhaustiveKind& kind, const DrawLineList& draws) {
    std::vector<std::size_t> coarse;
    // Windows grow by a quarter, truncated: 10, 12, 15, 19, 24, and so on; the full history is
    // always appended last, so with 10 or fewer draws it is the only window.
    for (double n = 10; n < static_cast<double>(draws.size()); n *= 1.25) coarse.push_back(static_cast<std::size_t>(n));
    coarse.push_back(draws.size());
    std::size_t slowest = 0;
    std::vector<Timed> times;
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        times.push_back(timeEngine(kind, draws, coarse[i], 1));
        // Each coarse window is timed once; ties keep the earlier window.
        if (times[i].seconds > times[slowest].seconds) slowest = i;
    }
    // The fine sweep runs between the slowest coarse window's neighbours, clamped at both ends:
    // with neighbours 100 and 156, step is 5 and windows 100, 105, up to 155 are timed.
    const std::size_t from = coarse[slowest == 0 ? 0 : slowest - 1];
    const std::size_t to = coarse[std::min(slowest + 1, coarse.size() - 1)];
    const std::size_t step = std::max<std::size_t>(1, (to - from) / 10);
    // The slowest coarse window is timed again with two runs and seeds the result, so the returned
    // window is at least as slow as it.
    Timed worst = timeEngine(kind, draws, coarse[slowest], 2);
    for (std::size_t n = from; n <= to; n += step) {
        const Timed t = timeEngine(kind, draws, n, 2);
        if (t.seconds > worst.seconds) worst = t;
    }
    return worst;
}

void runWorstWindows() {
    std::printf("%-45s %6s %9s %7s %10s %9s %11s\n", "search", "help", "time [s]", "worst", "sets", "time [s]",
                "rows [s]");
    for (const char* name : kHeavy) {
        // Each kHeavy name must equal a kRows name exactly, since find_if's result is dereferenced
        // without a check.
        const Row& row = *std::find_if(std::begin(kRows), std::end(kRows),
                                       [&](const Row& r) { return std::string(r.name) == name; });
        const DrawLineList& draws = history(row.file);
        // The help window gets the best of three runs, the worst window of two, matching the
        // closing note.
        const Timed help = timeEngine(row.kind, draws, row.window, 3);
        const Timed worst = worstWindow(row.kind, draws);
        const DrawLineList lines = lastDraws(draws, worst.window);
        // This find-all call keeps its rows, so its time against worst.seconds shows what keeping
        // them costs at the same window.
        const Measurement withRows = measure([&] { findAllNeverAppeared(row.kind, lines); });
        std::printf("%-45s %6zu %9.4f %7zu %9zu%s %9.4f %11.4f\n", name, help.window, help.seconds, worst.window,
                    worst.sets, worst.cut ? "+" : " ", worst.seconds, withRows.seconds);
        std::fflush(stdout);
    }
    std::printf("help: the window the help text recommends; worst: the slowest window of a sweep over 10 draws to "
                "all. time: the appeared set and the walk, counting the sets ('+': up to the row cap), the best of "
                "two or three runs; rows: the find-all search at the worst window, keeping its rows.\n");
}

const BenchSection worstWindows("exhaustive searches, worst windows", &runWorstWindows);

}  // namespace
