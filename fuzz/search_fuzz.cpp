// Every search of the three games, on draw lines made from the input. The first byte picks the
// search. The lowest bit of the second tells how the rest becomes the drawn-numbers field: 0,
// the rest is its text; 1, every byte is one number of -1..82 and a byte of 0xF0 or more ends
// the draw, so that full draws of twenty numbers are as easy to reach as odd text. Its other
// bits, n, bound the work. A find-all search runs its kind with a cap of 16 (n + 1) rows; for
// n = 127 (2,048 rows) a list that the cap does not cut must also be what the search by its
// name returns.
// A random search draws at most 16 (n + 1) candidates. The program's own cap of 2,000,000 rows
// and bounds of a million candidates and more take seconds to reach under the sanitizers,
// where most inputs take a millisecond; the small ones let the fuzzer try many inputs in that
// time, and a random search on few lines may have to give up too.
// Every set returned must be k distinct ascending numbers of 1..N of which no m occurred in one
// line. A random search's sets must be pairwise different, no more than it looks for, and fewer
// only when it drew as many candidates as its bound allows. Exhaustive results must also be the
// sets a plain scan of the candidates finds, in its order, as far as the scan gets within its
// budget.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "check.h"
#include "exhaustive_searches.h"
#include "mask_searches.h"
#include "random_searches.h"
#include "random_source.h"
#include "search_commands.h"

namespace {

CombinationList rowsOf(Number n) { return n ? CombinationList{{n}} : CombinationList{}; }
CombinationList rowsOf(const std::vector<Number>& set) { return set.empty() ? CombinationList{} : CombinationList{set}; }
// A record whose fields are all 0 is the none value; one non-zero field means found.
template <class... Field>
CombinationList rowsOfFields(Field... fields) {
    if (((fields == 0) && ...)) return {};
    return {{fields...}};
}
CombinationList rowsOf(const Pair2& r) { return rowsOfFields(r.first, r.second); }
CombinationList rowsOf(const TripleC& r) { return rowsOfFields(r.first, r.second, r.third); }
CombinationList rowsOf(const TripleD& r) { return rowsOfFields(r.first, r.second, r.third); }
CombinationList rowsOf(const QuadrupleD& r) { return rowsOfFields(r.first, r.second, r.third, r.fourth); }
CombinationList rowsOf(const QuintupleD& r) { return rowsOfFields(r.first, r.second, r.third, r.fourth, r.fifth); }

enum class Mode {
    firstHit,  // the first passing set in lexicographic order
    findAll,   // every passing set in lexicographic order, up to a cap
    random,    // some passing sets, pairwise different
};

// A random search with the bound on its candidates given, telling how many it drew.
using BoundedSearch = CombinationList (*)(const DrawLineList&, std::size_t attempts, std::size_t& drawn);

CombinationList boundedTriple(const DrawLineList& lines, std::size_t attempts, std::size_t& drawn) {
    return rowsOf(random_detail::findNeverAppearedTriple(lines, attempts, drawn));
}

struct SearchUnderTest {
    const char* name;
    int range, setSize, keySize;
    Mode mode;
    CombinationList (*run)(const DrawLineList&) = nullptr;  // by its name
    const ExhaustiveKind* kind = nullptr;  // a find-all search's kind, run with a lower cap
    BoundedSearch bounded = nullptr;       // a random search, run with a lower bound instead
    std::size_t sought = 0;                // the sets a random search looks for
};

#define SEARCH(function, range, k, m) \
    {#function, range, k, m, Mode::firstHit, [](const DrawLineList& lines) { return rowsOf(function(lines)); }}
#define FIND_ALL(function, kind, range, k, m)                                                             \
    {#function, range, k, m, Mode::findAll, [](const DrawLineList& lines) { return function(lines); }, \
     &kinds::kind}
#define RANDOM(function, bounded, k, m, sought) {#function, 80, k, m, Mode::random, nullptr, nullptr, bounded, sought}

const SearchUnderTest kSearches[] = {
    SEARCH(findNeverAppearedPair, 80, 2, 2),
    SEARCH(findNeverAppearedTripleFromPairs, 80, 3, 2),
    RANDOM(findNeverAppearedTripleInFlight, boundedTriple, 3, 3, 1),
    FIND_ALL(findAllNeverAppearedQuads3from4InFlight, quads3from4, 80, 4, 3),
    FIND_ALL(findAllNeverAppearedQuad4from4InFlight, quad4from4, 80, 4, 4),
    FIND_ALL(findAllNeverAppearedQuintuple3from5AnyOrder, quintuple3from5, 80, 5, 3),
    FIND_ALL(findAllNeverAppearedQuint4from5InFlight, quint4from5, 80, 5, 4),
    FIND_ALL(findAllNeverAppearedSextuple4from6InFlight, sextuple4from6, 80, 6, 4),
    FIND_ALL(findAllNeverAppearedSextuple5from6InFlight, sextuple5from6, 80, 6, 5),
    FIND_ALL(findAllNeverAppearedSevens5from7, sevens5from7, 80, 7, 5),
    FIND_ALL(findAllNeverAppearedOcts5from8InFlight, octs5from8, 80, 8, 5),
    RANDOM(findTenNeverAppearedQuint5from80, random_detail::findTenNeverAppearedQuints, 5, 5, 10),
    RANDOM(findEightWithoutSixOverlap, mask_detail::findFewCommon<BitMask80>, 8, 6, 1),
    RANDOM(findTenNeverHaving7Common, mask_detail::findFewCommon<Mask80>, 10, 7, 1),
    SEARCH(findNeverAppearedSingle_1_42, 42, 1, 1),
    FIND_ALL(findAllNeverAppearedPairs_1_42, pairs42, 42, 2, 2),
    FIND_ALL(findAllNeverAppearedTriple2from3AnyOrder42_pairg, triple2from3_42, 42, 3, 2),
    FIND_ALL(findAllNeverAppearedQuad3from4AnyOrder42_tripleg, quad3from4_42, 42, 4, 3),
    FIND_ALL(findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg, quintuple3from5_42, 42, 5, 3),
    SEARCH(findNeverAppearedSingle_1_49, 49, 1, 1),
    SEARCH(findNeverAppearedPair_1_49, 49, 2, 2),
    SEARCH(findNeverAppearedTripleFromPairs_1_49, 49, 3, 2),
    FIND_ALL(findAllNeverAppearedTriple_1_49, triple49, 49, 3, 3),
    SEARCH(findNeverAppearedQuadrupleFromTriples_1_49, 49, 4, 3),
    SEARCH(findNeverAppearedQuintupleFromTriples_1_49, 49, 5, 3),
};
#undef SEARCH
#undef FIND_ALL
#undef RANDOM

using Numbers80 = unsigned __int128;  // number n of 1..80 is bit n - 1

int countOf(Numbers80 m) {
    return __builtin_popcountll(static_cast<std::uint64_t>(m)) + __builtin_popcountll(static_cast<std::uint64_t>(m >> 64));
}

// Line-by-line checks cost this many candidate-line tests at most, so that every input stays
// quick however many lines it has.
constexpr std::size_t kTestBudget = 1'000'000;

struct Draws {
    const SearchUnderTest& search;
    std::vector<Numbers80> lines;  // each line's numbers within 1..N

    Draws(const SearchUnderTest& s, const DrawLineList& drawLines) : search(s) {
        for (const std::string& line : drawLines) {
            Numbers80 m = 0;
            for (Number n : parseLine(line))
                if (n >= 1 && n <= s.range) m |= Numbers80{1} << (n - 1);
            lines.push_back(m);
        }
    }

    bool passes(Numbers80 set) const {
        for (Numbers80 line : lines)
            if (countOf(set & line) >= search.keySize) return false;
        return true;
    }
    std::size_t testsPerSet() const { return std::max<std::size_t>(lines.size(), 1); }
};

std::string describe(const SearchUnderTest& s, const std::vector<Number>& set) {
    std::string text = std::string(s.name) + " returned {";
    for (Number n : set) text += " " + std::to_string(n);
    return text + " }";
}

// k distinct ascending numbers of 1..N; returns them as a set.
Numbers80 checkShape(const SearchUnderTest& s, const std::vector<Number>& set) {
    if (static_cast<int>(set.size()) != s.setSize) fail(describe(s, set) + ": wrong size");
    Numbers80 m = 0;
    for (std::size_t i = 0; i < set.size(); ++i) {
        if (set[i] < 1 || set[i] > s.range || (i > 0 && set[i] <= set[i - 1]))
            fail(describe(s, set) + ": not ascending within the range");
        m |= Numbers80{1} << (set[i] - 1);
    }
    return m;
}

void checkRows(const Draws& draws, const CombinationList& rows) {
    const SearchUnderTest& s = draws.search;
    if (s.mode == Mode::firstHit && rows.size() > 1) fail(std::string(s.name) + " returned several sets");
    if (s.mode == Mode::random && rows.size() > s.sought)
        fail(std::string(s.name) + " returned more sets than it looks for");
    std::size_t budget = kTestBudget;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Numbers80 set = checkShape(s, rows[i]);
        if (s.mode == Mode::findAll && i > 0 && !(rows[i - 1] < rows[i]))
            fail(describe(s, rows[i]) + ": rows out of lexicographic order");
        if (s.mode == Mode::random && std::find(rows.begin(), rows.begin() + i, rows[i]) != rows.begin() + i)
            fail(describe(s, rows[i]) + ": twice");
        const bool lastRow = i + 1 == rows.size();
        if (budget < draws.testsPerSet() && !lastRow) continue;
        budget -= std::min(budget, draws.testsPerSet());
        if (!draws.passes(set)) fail(describe(s, rows[i]) + ": holds a combination that occurred");
    }
}

// What a search returned; a find-all result may have been cut at its cap.
struct Outcome {
    CombinationList rows;
    bool cut = false;
    std::size_t attempts = 0, drawn = 0;  // a random search's bound and the candidates it drew
};

constexpr int kByName = 127;

Outcome run(const SearchUnderTest& search, const DrawLineList& lines, int boundChoice) {
    const std::size_t bound = std::size_t{16} * static_cast<std::size_t>(boundChoice + 1);
    if (search.bounded) {
        Outcome outcome{{}, false, bound};
        outcome.rows = search.bounded(lines, bound, outcome.drawn);
        return outcome;
    }
    if (!search.kind) return {search.run(lines)};
    FindAllResult result = findAllNeverAppeared(*search.kind, lines, bound);
    if (result.rows.size() > bound) fail(std::string(search.name) + " returned more rows than its cap");
    // Only a whole list is run by name too: a list that reaches the named cap takes seconds.
    if (boundChoice == kByName && !result.cut && search.run(lines) != result.rows)
        fail(std::string(search.name) + " by its name returned other rows than its kind");
    return {std::move(result.rows), result.cut};
}

// A random search gives up only at its bound: it returns fewer sets than it looks for only
// after drawing every candidate the bound allows, and never draws more.
void checkAttempts(const SearchUnderTest& s, const Outcome& outcome) {
    if (outcome.drawn > outcome.attempts) fail(std::string(s.name) + " drew more candidates than its bound");
    if (outcome.rows.size() > outcome.drawn) fail(std::string(s.name) + " returned more sets than it drew");
    if (outcome.rows.size() < s.sought && outcome.drawn < outcome.attempts)
        fail(std::string(s.name) + " gave up before its bound");
}

// The candidates in lexicographic order, each tested against every line, until the budget is
// spent: the passing ones must be the search's rows, from its first on, and one more must pass
// exactly when the rows were cut.
void checkAgainstScan(const Draws& draws, const Outcome& outcome) {
    const SearchUnderTest& s = draws.search;
    const CombinationList& rows = outcome.rows;
    const int k = s.setSize;
    std::vector<Number> candidate(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) candidate[static_cast<std::size_t>(i)] = i + 1;
    std::size_t passed = 0;
    for (std::size_t spent = 0; spent + draws.testsPerSet() <= kTestBudget; spent += draws.testsPerSet()) {
        Numbers80 set = 0;
        for (Number n : candidate) set |= Numbers80{1} << (n - 1);
        if (draws.passes(set)) {
            if (passed == rows.size()) {
                if (!outcome.cut) fail(describe(s, candidate) + " not, though it passes");
                return;
            }
            if (rows[passed] != candidate) fail(describe(s, rows[passed]) + " where a scan finds another set first");
            if (++passed == 1 && s.mode == Mode::firstHit) return;
        }
        // The next k-set: raise the last number that can still rise, the following ones after it.
        int i = k - 1;
        while (i >= 0 && candidate[static_cast<std::size_t>(i)] == s.range - (k - 1 - i)) --i;
        if (i < 0) {
            if (passed != rows.size()) fail(std::string(s.name) + " returned sets a scan does not find");
            if (outcome.cut) fail(std::string(s.name) + " told of a cut with no set left");
            return;
        }
        ++candidate[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j) candidate[static_cast<std::size_t>(j)] = candidate[static_cast<std::size_t>(j - 1)] + 1;
    }
}

std::string fieldFromNumbers(const std::uint8_t* data, std::size_t size) {
    std::string text, line;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] >= 0xF0) {
            text += line + "\r\n";
            line.clear();
        } else {
            if (!line.empty()) line += ',';
            line += std::to_string(data[i] % 84 - 1);
        }
    }
    return text + line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const SearchUnderTest& search = kSearches[data[0] % (sizeof kSearches / sizeof kSearches[0])];
    const std::string field = data[1] % 2 ? fieldFromNumbers(data + 2, size - 2)
                                          : std::string(reinterpret_cast<const char*>(data + 2), size - 2);
    const DrawLineList lines = SplitIntoDrawLines(field);
    resetRandomSourceForTests();  // so that an input replays its random picks
    const Outcome outcome = run(search, lines, data[1] >> 1);
    const Draws draws(search, lines);
    checkRows(draws, outcome.rows);
    if (search.mode == Mode::random)
        checkAttempts(search, outcome);
    else
        checkAgainstScan(draws, outcome);
    return 0;
}
