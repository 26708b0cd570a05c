/*
 * Checks the fixed searches for sets of 1..N that no draw line covers. First-hit searches return
 * assorted result types, so each is wrapped into a function giving its numbers as a vector and
 * compared with the first passing set in lexicographic order or the none value. Find-all searches
 * are checked by row count and first and last row, then for ignoring out-of-range numbers, for
 * repeats, for the row cap and for hostile input.
 */
#include "exhaustive_searches.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Set = std::vector<Number>;
using FirstHit = std::function<Set(const DrawLineList&)>;

// Every single-set result read as its numbers in field order; none values read as zeros.
Set numbers(const TripleC& r) { return {r.first, r.second, r.third}; }
Set numbers(const TripleD& r) { return {r.first, r.second, r.third}; }
Set numbers(const QuadrupleD& r) { return {r.first, r.second, r.third, r.fourth}; }
Set numbers(const QuintupleD& r) { return {r.first, r.second, r.third, r.fourth, r.fifth}; }
Set numbers(const Pair2& r) { return {r.first, r.second}; }
Set numbers(Number n) { return {n}; }
Set numbers(const Set& s) { return s; }

// read turns a search of any result type into a FirstHit by calling the numbers overload that
// matches the type.
template <class Result>
FirstHit read(Result (*search)(const DrawLineList&)) {
    return [search](const DrawLineList& lines) { return numbers(search(lines)); };
}

// Numbers from..to, each followed by a comma, leaving out skip; the default 0 leaves out nothing
// when from is 1 or more.
std::string allNumbers(int from, int to, int skip = 0) {
    std::string line;
    for (int n = from; n <= to; ++n)
        if (n != skip) line += std::to_string(n) + ",";
    return line;
}

struct FirstHitCase {
    const char* name;
    FirstHit search;
    DrawLineList lines;
    Set expected;
};

// For 1,2,3 the pairs 12, 13 and 23 appeared, so the first unseen pair is 1,4; a triple from pairs
// also needs 4,5 unseen, giving 1,4,5. The two lines missing 8 and 7 cover every pair but 7,8; 7,7
// adds no pair, while 7,7,8 adds it and leaves none. The none value reads empty for some searches
// and as zeros for others.
TEST(FirstHitSearches, ReturnTheFirstSetInLexicographicOrderOrTheNoneValue) {
    const FirstHitCase cases[] = {
        {"pair, no draws", read(findNeverAppearedPair), {}, {1, 2}},
        {"pair, 1 2 3", read(findNeverAppearedPair), {"1,2,3"}, {1, 4}},
        {"pair, all 80", read(findNeverAppearedPair), {allNumbers(1, 80)}, {}},
        {"pair, 81 ignored", read(findNeverAppearedPair), {"1,2,81"}, {1, 3}},
        {"pair, 0 and negatives ignored", read(findNeverAppearedPair), {"0,1,-1,2,-2"}, {1, 3}},
        {"pair, repeat pairs with nothing", read(findNeverAppearedPair), {allNumbers(1, 80, 8), allNumbers(1, 80, 7), "7,7"}, {7, 8}},
        {"pair, repeat keeps the other pair", read(findNeverAppearedPair), {allNumbers(1, 80, 8), allNumbers(1, 80, 7), "7,7,8"}, {}},
        {"triple from pairs, no draws", read(findNeverAppearedTripleFromPairs), {}, {1, 2, 3}},
        {"triple from pairs, 1 2 3", read(findNeverAppearedTripleFromPairs), {"1,2,3"}, {1, 4, 5}},
        {"triple from pairs, all 80", read(findNeverAppearedTripleFromPairs), {allNumbers(1, 80)}, {0, 0, 0}},
        {"single 42, no draws", read(findNeverAppearedSingle_1_42), {}, {1}},
        {"single 42, only numbers outside", read(findNeverAppearedSingle_1_42), {"0,43,50"}, {1}},
        {"single 42, all drawn", read(findNeverAppearedSingle_1_42), {allNumbers(1, 20), allNumbers(21, 42)}, {0}},
        {"single 42, one missing", read(findNeverAppearedSingle_1_42), {allNumbers(1, 42, 17), "\r"}, {17}},
        {"single 49, no draws", read(findNeverAppearedSingle_1_49), {"", "\r"}, {1}},
        {"single 49, all drawn", read(findNeverAppearedSingle_1_49), {allNumbers(1, 49)}, {0}},
        {"pair 49, no draws", read(findNeverAppearedPair_1_49), {}, {1, 2}},
        {"pair 49, 1 2", read(findNeverAppearedPair_1_49), {"2,1"}, {1, 3}},
        {"pair 49, all drawn", read(findNeverAppearedPair_1_49), {allNumbers(1, 49)}, {0, 0}},
        {"triple from pairs 49, no draws", read(findNeverAppearedTripleFromPairs_1_49), {}, {1, 2, 3}},
        {"triple from pairs 49, 1 2", read(findNeverAppearedTripleFromPairs_1_49), {"1,2"}, {1, 3, 4}},
        {"triple from pairs 49, all drawn", read(findNeverAppearedTripleFromPairs_1_49), {allNumbers(1, 49)}, {0, 0, 0}},
        {"quadruple from triples 49, no draws", read(findNeverAppearedQuadrupleFromTriples_1_49), {}, {1, 2, 3, 4}},
        {"quadruple from triples 49, 1 2 3", read(findNeverAppearedQuadrupleFromTriples_1_49), {"1,2,3"}, {1, 2, 4, 5}},
        {"quadruple from triples 49, short line", read(findNeverAppearedQuadrupleFromTriples_1_49), {"3,8"}, {1, 2, 3, 4}},
        {"quadruple from triples 49, all drawn", read(findNeverAppearedQuadrupleFromTriples_1_49), {allNumbers(1, 49)}, {0, 0, 0, 0}},
        {"quintuple from triples 49, no draws", read(findNeverAppearedQuintupleFromTriples_1_49), {}, {1, 2, 3, 4, 5}},
        {"quintuple from triples 49, 1 2 3", read(findNeverAppearedQuintupleFromTriples_1_49), {"1,2,3"}, {1, 2, 4, 5, 6}},
        {"quintuple from triples 49, all drawn", read(findNeverAppearedQuintupleFromTriples_1_49), {allNumbers(1, 49)}, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.search(c.lines), c.expected);
    }
}

// rows is the expected count; first and last are compared only when it is nonzero.
struct FindAllCase {
    const char* name;
    CombinationList (*search)(const DrawLineList&);
    DrawLineList lines;
    std::size_t rows;
    Set first, last;
};

TEST(FindAllSearches, ReturnEveryPassingSetFromFirstToLast) {
    const FindAllCase cases[] = {
        {"4 of 4, no draws", findAllNeverAppearedQuad4from4InFlight, {}, 1581580, {1, 2, 3, 4}, {77, 78, 79, 80}},
        {"4 of 4, 1 2 3 4", findAllNeverAppearedQuad4from4InFlight, {"4,3,2,1"}, 1581579, {1, 2, 3, 5}, {77, 78, 79, 80}},
        {"3 of 4, 1 2 3 4", findAllNeverAppearedQuads3from4InFlight, {"1,2,3,4"}, 1581275, {1, 2, 5, 6}, {77, 78, 79, 80}},
        {"3 of 4, all 80", findAllNeverAppearedQuads3from4InFlight, {allNumbers(1, 80)}, 0, {}, {}},
        {"3 of 5, all 80", findAllNeverAppearedQuintuple3from5AnyOrder, {allNumbers(1, 80)}, 0, {}, {}},
        {"4 of 5, all 80", findAllNeverAppearedQuint4from5InFlight, {allNumbers(1, 80)}, 0, {}, {}},
        {"4 of 6, all 80", findAllNeverAppearedSextuple4from6InFlight, {allNumbers(1, 80)}, 0, {}, {}},
        {"5 of 6, all 80", findAllNeverAppearedSextuple5from6InFlight, {allNumbers(1, 80)}, 0, {}, {}},
        {"5 of 7, all 80", findAllNeverAppearedSevens5from7, {allNumbers(1, 80)}, 0, {}, {}},
        {"5 of 8, all 80", findAllNeverAppearedOcts5from8InFlight, {allNumbers(1, 80)}, 0, {}, {}},
        // Only sets holding 1 to 4 and four more keep out of a draw of 5 to 80.
        {"5 of 8, all but four", findAllNeverAppearedOcts5from8InFlight, {allNumbers(5, 80)}, 1282975, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 77, 78, 79, 80}},
        {"5 of 7, all but two", findAllNeverAppearedSevens5from7, {allNumbers(3, 80)}, 0, {}, {}},
        {"pairs 42, no draws", findAllNeverAppearedPairs_1_42, {}, 861, {1, 2}, {41, 42}},
        {"pairs 42, 1 2", findAllNeverAppearedPairs_1_42, {"1,2"}, 860, {1, 3}, {41, 42}},
        {"2 of 3 42, no draws", findAllNeverAppearedTriple2from3AnyOrder42_pairg, {}, 11480, {1, 2, 3}, {40, 41, 42}},
        {"2 of 3 42, 1 2", findAllNeverAppearedTriple2from3AnyOrder42_pairg, {"1,2"}, 11440, {1, 3, 4}, {40, 41, 42}},
        {"3 of 4 42, no draws", findAllNeverAppearedQuad3from4AnyOrder42_tripleg, {}, 111930, {1, 2, 3, 4}, {39, 40, 41, 42}},
        {"3 of 4 42, 1 2 3", findAllNeverAppearedQuad3from4AnyOrder42_tripleg, {"1,2,3"}, 111891, {1, 2, 4, 5}, {39, 40, 41, 42}},
        {"3 of 5 42, no draws", findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg, {}, 850668, {1, 2, 3, 4, 5}, {38, 39, 40, 41, 42}},
        {"3 of 5 42, 1 2 3", findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg, {"1,2,3"}, 849927, {1, 2, 4, 5, 6}, {38, 39, 40, 41, 42}},
        {"3 of 3 49, no draws", findAllNeverAppearedTriple_1_49, {}, 18424, {1, 2, 3}, {47, 48, 49}},
        {"3 of 3 49, 1 2 3", findAllNeverAppearedTriple_1_49, {"3,1,2"}, 18423, {1, 2, 4}, {47, 48, 49}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CombinationList rows = c.search(c.lines);
        ASSERT_EQ(rows.size(), c.rows);
        if (rows.empty()) continue;
        EXPECT_EQ(rows.front(), c.first);
        EXPECT_EQ(rows.back(), c.last);
    }
}

// Numbers outside 1..42, including 0, negatives and INT_MAX, must leave the result as if they were
// absent.
TEST(FindAllSearches, NumbersOutsideTheRangeChangeNothing) {
    EXPECT_EQ(findAllNeverAppearedTriple2from3AnyOrder42_pairg({"7,13,44"}),
              findAllNeverAppearedTriple2from3AnyOrder42_pairg({"7,13"}));
    EXPECT_EQ(findAllNeverAppearedQuad3from4AnyOrder42_tripleg({"1,2,3,43,0,-7,2147483647"}),
              findAllNeverAppearedQuad3from4AnyOrder42_tripleg({"1,2,3"}));
}

// 5,5,9 covers only the pair 5,9; the repeated 5 forms no pair with itself, so exactly one row
// leaves the full list.
TEST(FindAllSearches, ARepeatedNumberRemovesOnlyItsRealPairs) {
    CombinationList expected = findAllNeverAppearedPairs_1_42({});
    expected.erase(std::find(expected.begin(), expected.end(), Set{5, 9}));
    EXPECT_EQ(findAllNeverAppearedPairs_1_42({"5,5,9"}), expected);
}

// With no draws every set of five passes, so the list stops at kFindAllRowCap rows with cut set,
// starting at 1..5; the InFlight wrapper returns the same capped length.
TEST(FindAllSearches, ListsPastTheRowCapComeBackCutAndSaySo) {
    const FindAllResult all = findAllNeverAppeared(kinds::quint4from5, {});
    EXPECT_TRUE(all.cut);
    EXPECT_EQ(all.rows.size(), kFindAllRowCap);
    EXPECT_EQ(all.rows.front(), (Set{1, 2, 3, 4, 5}));
    EXPECT_EQ(findAllNeverAppearedQuint4from5InFlight({}).size(), kFindAllRowCap);
}

}  // namespace

namespace {

// Overflowing numbers, -2147483648, junk bytes, 300000 empty pieces and a million-digit piece may
// add nothing in 1..80 beyond the 1..20 of the last line, so the first unseen pair is 1,21, the
// first unseen single 21, and the eight-set search still fills its cap.
TEST(ExhaustiveSearches, HostileLinesNeitherCrashNorHang) {
    std::string huge;
    for (int i = 0; i < 50000; ++i) huge += "99999999999999999999,\xFF\xFE" "7,-2147483648,";
    const DrawLineList lines = {huge, std::string(300000, ','), "\x80\x81\x82", std::string(1 << 20, '5'),
                                "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20," + huge};
    EXPECT_EQ(findNeverAppearedPair(lines), (Set{1, 21}));
    EXPECT_EQ(findNeverAppearedSingle_1_42(lines), 21);
    EXPECT_EQ(findAllNeverAppearedOcts5from8InFlight(lines).size(), kFindAllRowCap);
}

}  // namespace
