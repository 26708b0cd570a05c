// Each exhaustive search over the window of draws that the help text recommends for its kind,
// with the literal ordered-set search beside it where that can finish within a minute.

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "bench_support.h"
#include "exhaustive_searches.h"
#include "literal_search.h"

namespace {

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
constexpr double kLiteralSeconds = 60;

// Each history file is read once for all the rows that use it.
const DrawLineList& history(const std::string& file) {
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
        const Measurement m = measure([&] {
            if (row.firstHit) {
                rows = findFirstNeverAppeared(row.kind, lines).empty() ? 0 : 1;
            } else {
                FindAllResult r = findAllNeverAppeared(row.kind, lines);
                rows = r.rows.size();
                cut = r.cut;
            }
        });
        std::printf("%-55s %6zu %8zu%s %10.4f %9.1f", row.name, lines.size(), rows, cut ? "+" : " ", m.seconds,
                    megabytes(m.peakHeapBytes));
        if (binomial(row.kind.range, row.kind.setSize) > kLiteralCandidateLimit) {
            std::printf(" %12s %9s\n", "not run", "-");
            continue;
        }
        literal::Outcome literalOutcome;
        const Measurement lm = measure([&] {
            literalOutcome = literal::search(lines, row.kind.range, row.kind.setSize, row.kind.keySize,
                                             row.kind.reader == LineReader::numberSequence, row.firstHit,
                                             kLiteralSeconds);
        });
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

const BenchSection section("exhaustive searches", &run);

}  // namespace
