/*
 * Runs one typed suite over both mask families, BitMask80 and Mask80. The Family traits map each
 * type to its own functions and sizes, so every TYPED_TEST body is written once and runs for both.
 * The tests cover bit counting checked against std::bitset, and the placement of 1..64 in the low
 * word and 65..80 in the high word. They also cover dropping numbers outside 1..80, the overlap
 * threshold, the order of random picks, and the search as a whole. Random tests reset the shared
 * source and replay it with reference::Generator, so expected results are computed rather than
 * stored.
 */
#include "mask_searches.h"

#include <gtest/gtest.h>

#include <bitset>
#include <climits>

#include "random_reference.h"
#include "random_source.h"

namespace {

// The named functions of each family, so that one set of tests covers both.
template <class Mask>
struct Family;
// Eight numbers per candidate; a draw blocks a candidate once it shares six of them, since
// mostCommon is 5.
template <>
struct Family<BitMask80> {
    // setSize is how many distinct numbers each candidate holds, and so how many picks the search
    // keeps.
    static constexpr int setSize = 8;
    // mostCommon is the largest shared count that still lets a candidate through; tooMany turns
    // true at mostCommon + 1.
    static constexpr int mostCommon = 5;
    static constexpr auto count = countBits64;
    static constexpr auto fromSet = buildMaskFromSet;
    static constexpr auto fromVector = buildMaskFromVector8;
    static constexpr auto tooMany = hasAtLeastSixCommon;
    static constexpr auto allowed = vector8IsAllowed;
    static constexpr auto random = generateRandom8of80;
    static constexpr auto search = findEightWithoutSixOverlap;
};
// Ten numbers per candidate; a draw blocks a candidate once it shares seven of them.
template <>
struct Family<Mask80> {
    static constexpr int setSize = 10;
    static constexpr int mostCommon = 6;
    static constexpr auto count = popcount64;
    static constexpr auto fromSet = makeMask;
    static constexpr auto fromVector = makeMaskFromTen;
    static constexpr auto tooMany = hasSevenCommon;
    static constexpr auto allowed = tenIsValid;
    static constexpr auto random = randomTenFrom80;
    static constexpr auto search = findTenNeverHaving7Common;
};

// An empty fixture whose only job is to carry the type parameter into each TYPED_TEST.
template <class Mask>
class MaskFamily : public ::testing::Test {};
using Masks = ::testing::Types<BitMask80, Mask80>;
TYPED_TEST_SUITE(MaskFamily, Masks);

// The separator goes in only once the line holds something, so {1, 2, 3} gives "1,2,3" and an
// empty vector gives "".
std::string asLine(const std::vector<Number>& numbers) {
    std::string line;
    for (Number n : numbers) line += (line.empty() ? "" : ",") + std::to_string(n);
    return line;
}

// 1..n and then the numbers from 80 downwards, so that sets can be made to share a chosen
// count with each other.
std::vector<Number> firstAndLast(int fromBottom, int fromTop) {
    // For example, firstAndLast(3, 2) gives {1, 2, 3, 80, 79}. Two such sets share min(bottoms) +
    // min(tops) numbers as long as the two ranges do not meet.
    std::vector<Number> v;
    for (int n = 1; n <= fromBottom; ++n) v.push_back(n);
    for (int n = 80; n > 80 - fromTop; --n) v.push_back(n);
    return v;
}

TYPED_TEST(MaskFamily, CountsBitsAsTheLibraryDoes) {
    using F = Family<TypeParam>;
    // The words are the empty word, the lowest and highest bits alone, all bits, both ends
    // together and a low run of set bits.
    const std::uint64_t words[] = {0, 1, std::uint64_t{1} << 63, ~std::uint64_t{0}, 0x8000000000000001u, 0xFFFF,
                                   0x5555555555555555u};
    for (std::uint64_t w : words) EXPECT_EQ(F::count(w), static_cast<int>(std::bitset<64>(w).count())) << std::hex << w;
    std::mt19937_64 rng(64);
    for (int i = 0; i < 1000; ++i) {
        // ANDing two outputs sets each bit with chance one quarter, giving sparser words than one
        // raw output would.
        const std::uint64_t w = rng() & rng();
        ASSERT_EQ(F::count(w), static_cast<int>(std::bitset<64>(w).count())) << std::hex << w;
    }
}

TYPED_TEST(MaskFamily, PutsNumbersAtTheEdgesOfBothWords) {
    using F = Family<TypeParam>;
    struct Row {
        Number n;
        std::uint64_t low, high;
    };
    // Number 1 is bit 0 of low and 64 is bit 63 of low. Number 65 is bit 0 of high and 80 is bit
    // 15 of high, so both edges of both words are covered.
    const Row rows[] = {
        {1, 1, 0},
        {2, 2, 0},
        {64, std::uint64_t{1} << 63, 0},
        {65, 0, 1},
        {80, 0, std::uint64_t{1} << 15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.n);
        const TypeParam fromSet = F::fromSet(NumberSet{r.n});
        // The number is passed twice, so a repeat has to leave the same single bit set.
        const TypeParam fromVector = F::fromVector(std::vector<int>{r.n, r.n});
        EXPECT_EQ(fromSet.low, r.low);
        EXPECT_EQ(fromSet.high, r.high);
        EXPECT_EQ(fromVector.low, r.low);
        EXPECT_EQ(fromVector.high, r.high);
    }
}

TYPED_TEST(MaskFamily, LeavesOutNumbersOutsideTheRange) {
    using F = Family<TypeParam>;
    // These include values just outside 1..80, values that would land in bits 64 and up, and the
    // int extremes; none may set any bit.
    const std::vector<int> outside = {0, -1, -64, 81, 129, 1000, INT_MIN, INT_MAX};
    const TypeParam fromSet = F::fromSet(NumberSet(outside.begin(), outside.end()));
    const TypeParam fromVector = F::fromVector(outside);
    EXPECT_EQ(fromSet.low | fromSet.high | fromVector.low | fromVector.high, 0u);
    // The 0 and 81 around 7 are skipped while 7 still lands at bit 6 of low.
    const TypeParam withSeven = F::fromVector({0, 7, 81});
    EXPECT_EQ(withSeven.low, std::uint64_t{1} << 6);
    EXPECT_EQ(withSeven.high, 0u);
}

TYPED_TEST(MaskFamily, BlocksFromOneMoreThanTheMostCommon) {
    using F = Family<TypeParam>;
    const int most = F::mostCommon;
    struct Row {
        const char* name;
        std::vector<Number> a, b;
        bool blocks;
    };
    const Row rows[] = {
        {"most shared, all low", firstAndLast(most, 0), firstAndLast(most, 3), false},
        {"one more, all low", firstAndLast(most + 1, 0), firstAndLast(most + 1, 0), true},
        {"most shared, all high", firstAndLast(0, most), firstAndLast(2, most), false},
        {"one more, all high", firstAndLast(0, most + 1), firstAndLast(0, most + 1), true},
        {"one more across the words", firstAndLast(3, most - 2), firstAndLast(3, most + 5), true},
        {"64 and 65 share nothing", {59, 60, 61, 62, 63, 64, 1}, {59, 60, 61, 62, 63, 65, 1}, most < 6},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const TypeParam a = F::fromVector(r.a);
        // a is built from a vector and b from a set, so the two builders are checked against each
        // other.
        const TypeParam b = F::fromSet(NumberSet(r.b.begin(), r.b.end()));
        EXPECT_EQ(F::tooMany(a, b), r.blocks);
        // The check is made in both argument orders, since sharing does not depend on which mask
        // comes first.
        EXPECT_EQ(F::tooMany(b, a), r.blocks);
        EXPECT_EQ(F::allowed(a, {b}), !r.blocks);
    }
}

TYPED_TEST(MaskFamily, IsAllowedOnlyWhenNoDrawBlocks) {
    using F = Family<TypeParam>;
    // The candidate is 1..setSize. harmless shares 1..mostCommon with it, and blocking shares one
    // number more; the high numbers 71..80 add nothing to what they share.
    const TypeParam candidate = F::fromVector(firstAndLast(F::setSize, 0));
    const TypeParam harmless = F::fromVector(firstAndLast(F::mostCommon, 10));
    const TypeParam blocking = F::fromVector(firstAndLast(F::mostCommon + 1, 10));
    // An empty draw list can never block.
    EXPECT_TRUE(F::allowed(candidate, {}));
    EXPECT_TRUE(F::allowed(candidate, {harmless, harmless}));
    EXPECT_FALSE(F::allowed(candidate, {harmless, harmless, blocking}));
    // A blocking draw rejects the candidate wherever it sits in the list.
    EXPECT_FALSE(F::allowed(candidate, {blocking, harmless}));
}

TYPED_TEST(MaskFamily, PicksOneValuePerDrawDroppingRepeats) {
    using F = Family<TypeParam>;
    resetRandomSourceForTests();
    reference::Generator g;
    for (int i = 0; i < 1000; ++i) {
        const std::vector<Number> c = F::random();
        ASSERT_EQ(c, reference::picked(g, F::setSize)) << "call " << i;
    }
    // After 1000 calls the real source and the replay must sit at the same point, which holds only
    // if each pick consumed one value, whether it was kept or dropped as a repeat.
    EXPECT_EQ(nextRandom(), g.next()) << "every draw, dropped or not, takes one value";
}

TYPED_TEST(MaskFamily, ReturnsTheFirstCandidateWhenNoLineCanBlock) {
    using F = Family<TypeParam>;
    // Lines of at most mostCommon distinct numbers, once repeats and junk are dropped.
    std::string repeated = asLine(firstAndLast(F::mostCommon, 0)) + ",1,x\r";
    // The inputs are no lines, lines with nothing in them, and the same line twice. That line
    // holds 1..mostCommon plus a repeated 1 and a junk piece, so it has at most mostCommon
    // distinct numbers and cannot block any candidate.
    const DrawLineList inputs[] = {{}, {"", "\r"}, {repeated, repeated}};
    for (const auto& lines : inputs) {
        SCOPED_TRACE(lines.size());
        resetRandomSourceForTests();
        reference::Generator g;
        // The result list holds exactly one set, the first one picked.
        EXPECT_EQ(F::search(lines), CombinationList{reference::picked(g, F::setSize)});
    }
}

// A draw sharing mostCommon numbers with the first candidate lets it through; one sharing
// one more makes the search return the next candidate that passes.
TYPED_TEST(MaskFamily, ADrawSharingOneTooManyBlocksTheCandidate) {
    using F = Family<TypeParam>;
    // A fresh Generator starts where a reset source starts, so `first` is the candidate the search
    // tries first.
    reference::Generator g;
    const std::vector<Number> first = reference::picked(g, F::setSize);
    for (int shared : {F::mostCommon, F::mostCommon + 1}) {
        SCOPED_TRACE(std::to_string(shared) + " shared");
        // The draw holds the first `shared` numbers of the candidate and is padded to 20 with the
        // smallest numbers not in it, so it shares exactly `shared` numbers.
        std::vector<Number> draw(first.begin(), first.begin() + shared);
        for (Number n = 1; draw.size() < 20; ++n)
            if (std::count(first.begin(), first.end(), n) == 0) draw.push_back(n);
        // The trailing 0, 81 and -5 must be ignored, so they cannot add to the shared count.
        const DrawLineList lines = {asLine(draw) + ",0,81,-5"};
        resetRandomSourceForTests();
        reference::Generator replay;
        const CombinationList found = F::search(lines);
        EXPECT_EQ(found, reference::fewCommon(replay, lines, F::setSize, F::mostCommon));
        // Sharing mostCommon numbers keeps the first candidate; sharing one more forces a later
        // one.
        EXPECT_EQ(found.at(0) == first, shared == F::mostCommon);
    }
}

TYPED_TEST(MaskFamily, AgreesWithThePlainSearchOnRandomDraws) {
    using F = Family<TypeParam>;
    // Seeding with setSize gives the two families different draws.
    std::mt19937 rng(F::setSize);
    resetRandomSourceForTests();
    // g is not reset between counts, so each later search and its replay continue the one sequence
    // together.
    reference::Generator g;
    for (int count : {1, 100, 1000, 2500}) {
        SCOPED_TRACE(std::to_string(count) + " draws");
        const DrawLineList lines = reference::noisyDraws(rng, count);
        const CombinationList found = F::search(lines);
        ASSERT_EQ(found, reference::fewCommon(g, lines, F::setSize, F::mostCommon));
        const std::vector<Number>& set = found.at(0);
        ASSERT_EQ(set.size(), static_cast<std::size_t>(F::setSize));
        EXPECT_TRUE(std::is_sorted(set.begin(), set.end()));
        EXPECT_TRUE(std::adjacent_find(set.begin(), set.end()) == set.end());
        EXPECT_GE(set.front(), 1);
        EXPECT_LE(set.back(), 80);
        // No draw may share more than mostCommon numbers with the result.
        EXPECT_LE(reference::mostShared(reference::parsed(lines), set), F::mostCommon);
    }
}

TYPED_TEST(MaskFamily, GivesUpWhenEveryCandidateIsBlocked) {
    using F = Family<TypeParam>;
    // allBut(0) leaves nothing out, so that line holds all of 1..80. It then shares every number
    // with every candidate, and the search returns an empty list.
    EXPECT_EQ(F::search({"1,2,3", reference::allBut(0)}), CombinationList{});
}

}  // namespace
