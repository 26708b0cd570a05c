/*
 * Checks the triple and quint random searches against the step-by-step searches in
 * random_reference.h, by resetting the shared source and replaying it with reference::Generator.
 * Triples and quints come from shuffled(g, 3) and shuffled(g, 5), and are rejected when some line
 * holds all of their numbers. The tests cover inputs that can block nothing, a line that blocks
 * the first candidate, agreement on noisy random draws, and numbers outside 1..80 being ignored.
 * They also cover one sequence shared in call order with the mask searches, and giving up when
 * every set has occurred.
 */
#include "random_searches.h"

#include <gtest/gtest.h>

#include <set>

#include "mask_searches.h"
#include "random_reference.h"
#include "random_source.h"

namespace {

// Ascending, distinct, within 1..80, of the given size.
void expectWellFormed(const std::vector<Number>& set, std::size_t size) {
    // ASSERT returns from the helper on a size mismatch, before front() and back() below can read
    // an empty vector.
    ASSERT_EQ(set.size(), size);
    EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
    EXPECT_TRUE(std::adjacent_find(set.begin(), set.end()) == set.end());
    EXPECT_GE(set.front(), 1);
    EXPECT_LE(set.back(), 80);
}

std::string asLine(const std::vector<Number>& numbers) {
    std::string line;
    for (Number n : numbers) line += (line.empty() ? "" : ",") + std::to_string(n);
    return line;
}

struct ShortCase {
    const char* name;
    DrawLineList lines;
};

// Inputs from which no triple (and no five-number set) can be collected.
const ShortCase kNothingCollected[] = {
    {"no lines", {}},
    {"empty and CR-only lines", {"", "\r", " , ,"}},
    {"two numbers", {"1,2", "79,80\r"}},
    {"a repeat leaves two", {"5,5,7", "9,9,9"}},
    {"junk around two", {"x, 3 ,abc, 4"}},
};

// Every listed input has at most two distinct numbers in 1..80 per line, so no triple can be
// blocked and the first shuffle is returned.
TEST(TripleSearch, ReturnsTheFirstShuffleWhenNothingOccurred) {
    for (const auto& c : kNothingCollected) {
        SCOPED_TRACE(c.name);
        resetRandomSourceForTests();
        reference::Generator g;
        EXPECT_EQ(findNeverAppearedTripleInFlight(c.lines), reference::shuffled(g, 3));
    }
}

TEST(QuintSearch, ReturnsTheFirstTenShufflesWhenNothingOccurred) {
    // The second line has repeats dropped, leaving 5..8, so neither line holds five distinct
    // numbers.
    const DrawLineList fourNumbers = {"1,2,3,4", "5,5,6,7,8"};
    for (const DrawLineList& lines : {DrawLineList{}, fourNumbers}) {
        SCOPED_TRACE(lines.size());
        resetRandomSourceForTests();
        reference::Generator g;
        CombinationList expected;
        for (int i = 0; i < 10; ++i) expected.push_back(reference::shuffled(g, 5));
        EXPECT_EQ(findTenNeverAppearedQuint5from80(lines), expected);
    }
}

TEST(RandomQuint, IsTheFirstFiveOfOneShuffle) {
    resetRandomSourceForTests();
    reference::Generator g;
    // Each call takes one full shuffle of 80, so call i must match the (i + 1)th reference
    // shuffle.
    for (int i = 0; i < 1000; ++i) {
        const std::vector<Number> q = randomQuint5from80();
        ASSERT_EQ(q, reference::shuffled(g, 5)) << "call " << i;
        expectWellFormed(q, 5);
    }
    EXPECT_EQ(nextRandom(), g.next()) << "each call takes 79 values";
}

// A line that holds exactly the first candidate makes the search move on to the second one;
// a repeat or numbers outside 1..80 on that line change nothing.
TEST(TripleSearch, ALineOfTheCandidateBlocksIt) {
    // A fresh Generator matches a reset source, so first and second are the first two candidates
    // the search will try.
    reference::Generator g;
    const std::vector<Number> first = reference::shuffled(g, 3);
    const std::vector<Number> second = reference::shuffled(g, 3);
    const std::string line = asLine(first);
    const ShortCase cases[] = {
        {"exactly the three", {line}},
        {"a repeat", {line + "," + std::to_string(first[0])}},
        {"outside 1..80", {line + ",0,81,-3"}},
        {"among other lines", {"1,2", line + "\r", "5,5,7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset before each case makes every search start again at `first`.
        resetRandomSourceForTests();
        EXPECT_EQ(findNeverAppearedTripleInFlight(c.lines), second);
    }
}

TEST(QuintSearch, ALineOfFiveNumbersBlocksExactlyThatSet) {
    reference::Generator g;
    CombinationList expected;
    for (int i = 0; i < 11; ++i) expected.push_back(reference::shuffled(g, 5));
    // The line holds the first of eleven shuffles plus two ignored numbers, so the expected result
    // is shuffles two to eleven.
    const std::string line = asLine(expected.front()) + ",0,81";
    expected.erase(expected.begin());
    resetRandomSourceForTests();
    EXPECT_EQ(findTenNeverAppearedQuint5from80({line}), expected);
}

TEST(RandomSearches, AgreeWithThePlainSearchesOnRandomDraws) {
    std::mt19937 rng(20261215);
    resetRandomSourceForTests();
    // g is not reset between counts, and the real and reference searches run in the same order, so
    // each pair consumes the same stretch of the sequence.
    reference::Generator g;
    for (int count : {1, 30, 100, 300, 500}) {
        SCOPED_TRACE(std::to_string(count) + " draws");
        const DrawLineList lines = reference::noisyDraws(rng, count);
        const auto draws = reference::parsed(lines);

        const std::vector<Number> triple = findNeverAppearedTripleInFlight(lines);
        ASSERT_EQ(triple, reference::triple(g, lines));
        expectWellFormed(triple, 3);
        EXPECT_LT(reference::mostShared(draws, triple), 3);

        const CombinationList quints = findTenNeverAppearedQuint5from80(lines);
        ASSERT_EQ(quints, reference::tenQuints(g, lines));
        // Putting the results into a std::set shows the ten quints are distinct.
        EXPECT_EQ(std::set<std::vector<Number>>(quints.begin(), quints.end()).size(), 10u);
        for (const auto& q : quints) {
            expectWellFormed(q, 5);
            EXPECT_LT(reference::mostShared(draws, q), 5) << asLine(q);
        }
    }
}

TEST(RandomSearches, NumbersOutsideTheRangeChangeNothing) {
    std::mt19937 rng(7);
    DrawLineList lines = reference::noisyDraws(rng, 200);
    resetRandomSourceForTests();
    const auto triple = findNeverAppearedTripleInFlight(lines);
    const auto quints = findTenNeverAppearedQuint5from80(lines);
    // Adding 0, -1, 81 and the int extremes to every line must change neither result, so these
    // tokens neither block a set nor use up random values.
    for (auto& line : lines) line = "0,-1,81," + line + ",2147483647,-2147483648";
    resetRandomSourceForTests();
    EXPECT_EQ(findNeverAppearedTripleInFlight(lines), triple);
    EXPECT_EQ(findTenNeverAppearedQuint5from80(lines), quints);
}

// Each call goes on from where the previous one, of any random search, left the sequence.
TEST(RandomSearches, ShareOneSequenceInCallOrder) {
    resetRandomSourceForTests();
    reference::Generator g;
    const DrawLineList none;
    EXPECT_EQ(findNeverAppearedTripleInFlight(none), reference::shuffled(g, 3));
    EXPECT_EQ(findNeverAppearedTripleInFlight(none), reference::shuffled(g, 3));
    // The mask searches draw from the same sequence, so they are replayed with fewCommon at sizes
    // 8/5 and 10/6 in the same position.
    EXPECT_EQ(findEightWithoutSixOverlap(none), reference::fewCommon(g, none, 8, 5));
    EXPECT_EQ(findTenNeverAppearedQuint5from80(none), reference::tenQuints(g, none));
    EXPECT_EQ(findTenNeverHaving7Common(none), reference::fewCommon(g, none, 10, 6));
    EXPECT_EQ(findNeverAppearedTripleInFlight(none), reference::shuffled(g, 3));
}

TEST(RandomSearches, SameCallsAfterAResetGiveTheSameSets) {
    std::mt19937 rng(11);
    const DrawLineList lines = reference::noisyDraws(rng, 150);
    // Each run resets the source and then makes the same five searches in the same order.
    auto run = [&] {
        resetRandomSourceForTests();
        CombinationList all{findNeverAppearedTripleInFlight(lines)};
        for (auto& q : findTenNeverAppearedQuint5from80(lines)) all.push_back(q);
        all.push_back(findEightWithoutSixOverlap(lines).at(0));
        all.push_back(findTenNeverHaving7Common(lines).at(0));
        all.push_back(findNeverAppearedTripleInFlight(lines));
        return all;
    };
    const CombinationList first = run();
    // The last triple is taken after further draws, so it differs from the first one on this
    // input.
    EXPECT_NE(first.front(), first.back()) << "the second triple comes from further on";
    EXPECT_EQ(run(), first);
}

TEST(TripleSearch, GivesUpWhenEveryTripleOccurred) {
    // allBut(0) holds every number in 1..80, so every triple has occurred and an empty vector
    // comes back.
    EXPECT_EQ(findNeverAppearedTripleInFlight({reference::allBut(0)}), std::vector<Number>{});
}

// The lines "all but x" for each x of a set leave exactly that set unseen: every other set
// misses one of its numbers. The set chosen is the first that the sequence draws twice, so a
// search that forgot what it had accepted would return it twice.
TEST(QuintSearch, ReturnsTheOneUnseenSetOnceAndGivesUpOnTheRest) {
    reference::Generator g;
    std::set<std::vector<Number>> seen;
    std::vector<Number> twice;
    // This finds the first quint that the sequence draws a second time.
    while (twice.empty()) {
        auto q = reference::shuffled(g, 5);
        if (!seen.insert(q).second) twice = q;
    }
    DrawLineList lines;
    // Each line holds every number but one member of `twice`, so any other quint is fully held by
    // some line.
    for (Number x : twice) lines.push_back(reference::allBut(x));
    resetRandomSourceForTests();
    // `twice` is returned once and the search then gives up, so the list holds one set instead of
    // ten.
    EXPECT_EQ(findTenNeverAppearedQuint5from80(lines), CombinationList{twice}) << seen.size() << " drawn before the repeat";
}

TEST(QuintSearch, GivesUpWhenEverySetOccurred) {
    // A line holding all of 1..80 blocks every quint, so the list is empty.
    EXPECT_EQ(findTenNeverAppearedQuint5from80({reference::allBut(0)}), CombinationList{});
}

}  // namespace
