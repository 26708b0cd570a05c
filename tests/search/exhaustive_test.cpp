#include "exhaustive_searches.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <sstream>

#include "literal_search.h"

namespace {

std::string describe(const ExhaustiveKind& kind) {
    std::ostringstream s;
    s << kind.keySize << " of " << kind.setSize << " over 1.." << kind.range
      << (kind.reader == LineReader::numberSequence ? " (positions)" : "");
    return s.str();
}

// Draw lists that stress the reading and the pruning: repeats, CRs, numbers out of range,
// negative numbers, junk pieces and empty or short lines, over a small range so that many
// combinations occur and many do not.
DrawLineList randomDraws(std::mt19937& rng, int range, int lineCount, int maxNumbers) {
    std::uniform_int_distribution<int> count(0, maxNumbers), number(-2, range + 2), junk(0, 9);
    DrawLineList lines;
    for (int i = 0; i < lineCount; ++i) {
        std::string line;
        const int n = count(rng);
        for (int j = 0; j < n; ++j) {
            if (j) line += ',';
            switch (junk(rng)) {
                case 0: line += " x"; break;
                case 1: line += "\t" + std::to_string(number(rng)) + "abc"; break;
                default: line += std::to_string(number(rng));
            }
        }
        if (junk(rng) < 3) line += '\r';
        lines.push_back(line);
    }
    return lines;
}

// Every set the walk visits, through the counting it is told to use.
CombinationList walked(const ExhaustiveKind& kind, const DrawLineList& lines, BitCounting counting) {
    CombinationList rows;
    forEachNeverAppeared(collectAppeared(kind, lines), kind.setSize, [&](const Number* set) {
        rows.emplace_back(set, set + kind.setSize);
        return true;
    }, counting);
    return rows;
}

void expectAgreesWithTheLiteralSearch(const ExhaustiveKind& kind, const DrawLineList& lines) {
    const bool positions = kind.reader == LineReader::numberSequence;
    const auto expected = literal::search(lines, kind.range, kind.setSize, kind.keySize, positions, false);
    const FindAllResult all = findAllNeverAppeared(kind, lines);
    EXPECT_FALSE(all.cut);
    ASSERT_EQ(all.rows, expected.rows);
    EXPECT_EQ(walked(kind, lines, BitCounting::baseline), expected.rows);
    const std::vector<Number> first = findFirstNeverAppeared(kind, lines);
    EXPECT_EQ(first, expected.rows.empty() ? std::vector<Number>{} : expected.rows.front());
}

struct ShapeCase {
    int range, setSize, keySize;
    LineReader reader;
    int lines, maxNumbers;
    int rounds = 12;
};

// Every (k, m, reader) a search uses, at small ranges where the literal search is quick, plus
// the real ranges for the cheap kinds. Prefixes keep the numbers above their last one in 64
// bits once at most 58 are left, and in 128 bits before: the ranges from 58 on put that switch
// at the root (58, 59), past bit 64 (64, 65) and a few numbers deep (62, 66, 80, 120).
const ShapeCase kShapes[] = {
    {12, 1, 1, LineReader::numberSet, 6, 4},        {12, 2, 2, LineReader::numberSequence, 8, 5},
    {12, 2, 2, LineReader::numberSet, 8, 5},        {12, 3, 2, LineReader::numberSet, 6, 4},
    {12, 3, 3, LineReader::numberSet, 20, 6},       {13, 4, 3, LineReader::numberSet, 10, 5},
    {13, 4, 4, LineReader::numberSet, 40, 7},       {13, 5, 3, LineReader::numberSet, 8, 5},
    {14, 5, 4, LineReader::numberSet, 20, 6},       {14, 6, 4, LineReader::numberSet, 12, 7},
    {14, 6, 5, LineReader::numberSet, 25, 8},       {14, 7, 5, LineReader::numberSet, 12, 8},
    {15, 8, 5, LineReader::numberSet, 8, 9},        {16, 8, 5, LineReader::numberSet, 20, 10},
    {80, 2, 2, LineReader::numberSequence, 40, 20}, {80, 3, 2, LineReader::numberSet, 30, 20},
    {42, 1, 1, LineReader::numberSet, 12, 5},       {42, 2, 2, LineReader::numberSequence, 30, 6},
    {42, 3, 2, LineReader::numberSet, 30, 6},       {42, 4, 3, LineReader::numberSet, 30, 6},
    {49, 3, 3, LineReader::numberSet, 40, 8},       {49, 1, 1, LineReader::numberSet, 20, 6},
    {65, 3, 3, LineReader::numberSet, 60, 12},  // numbers on both sides of bit 64
    {58, 3, 2, LineReader::numberSet, 30, 15},      {59, 3, 2, LineReader::numberSet, 30, 15},
    {59, 4, 3, LineReader::numberSet, 60, 15, 2},   {64, 3, 2, LineReader::numberSet, 30, 15},
    {65, 3, 2, LineReader::numberSet, 30, 15},      {62, 4, 3, LineReader::numberSet, 80, 15, 2},
    {66, 4, 4, LineReader::numberSet, 80, 20, 2},   {80, 1, 1, LineReader::numberSet, 3, 30},
    {80, 3, 3, LineReader::numberSet, 60, 20, 6},   {120, 2, 2, LineReader::numberSet, 20, 40},
    {120, 3, 2, LineReader::numberSet, 10, 30, 2},
};

TEST(ExhaustiveEngine, AgreesWithTheLiteralSearchOnRandomDraws) {
    std::mt19937 rng(20261215);
    for (const auto& c : kShapes) {
        const ExhaustiveKind kind{c.range, c.setSize, c.keySize, c.reader};
        for (int round = 0; round < c.rounds; ++round) {
            SCOPED_TRACE(describe(kind) + ", round " + std::to_string(round));
            // Later rounds load more lines, so results range from almost all sets to none.
            expectAgreesWithTheLiteralSearch(kind, randomDraws(rng, c.range, c.lines * (1 + round / 3), c.maxNumbers));
        }
    }
}

// A row read as one 64-bit word holds at most 57 numbers behind a start of up to 7 bits into its
// byte; longer rows are read as 128 bits. Each line puts a pair at such an edge: the row of 15
// in 1..72 starts at bit 7 and holds 57 numbers, 72 the last; the row of 3 in 1..61 starts at
// bit 7 and holds 58; the row of 1 holds 64 numbers in 1..65, 65 in 1..66, 119 in 1..120.
TEST(ExhaustiveEngine, AgreesWithTheLiteralSearchAtTheEdgesOfAWord) {
    const struct {
        ExhaustiveKind kind;
        DrawLineList lines;
    } cases[] = {
        {{72, 3, 2, LineReader::numberSet}, {"15,72"}},
        {{72, 3, 2, LineReader::numberSet}, {"14,15,72", "1,14"}},
        {{61, 3, 2, LineReader::numberSet}, {"3,61"}},
        {{61, 3, 2, LineReader::numberSet}, {"2,3,61", "1,3"}},
        {{65, 3, 2, LineReader::numberSet}, {"1,65", "2,64,65"}},
        {{66, 3, 2, LineReader::numberSet}, {"1,66", "1,2,65"}},
        {{66, 4, 3, LineReader::numberSet}, {"1,2,66", "1,3,65,66"}},
        {{120, 2, 2, LineReader::numberSet}, {"1,120", "2,119"}},
        {{120, 3, 2, LineReader::numberSet}, {"1,2,120", "1,60,119"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.kind) + ", " + c.lines.front());
        expectAgreesWithTheLiteralSearch(c.kind, c.lines);
    }
}

// The walk is built for every k of 1..8 with every m of 1..min(k, 5), not only the searches'.
TEST(ExhaustiveEngine, AgreesWithTheLiteralSearchForEverySetAndKeySize) {
    std::mt19937 rng(20261216);
    for (int k = 1; k <= kMaxSetSize; ++k) {
        for (int m = 1; m <= std::min(k, kMaxKeySize); ++m) {
            const ExhaustiveKind kind{13, k, m, LineReader::numberSet};
            for (int round = 0; round < 4; ++round) {
                SCOPED_TRACE(describe(kind) + ", round " + std::to_string(round));
                expectAgreesWithTheLiteralSearch(kind, randomDraws(rng, 13, 3 * m * (1 + round), 2 + m + round));
            }
        }
    }
}

// Draws of 20 distinct numbers of 1..80, as the game makes them.
DrawLineList multiMultiDraws(std::mt19937& rng, int count, bool mirrored) {
    std::vector<int> pool(80);
    std::iota(pool.begin(), pool.end(), 1);
    DrawLineList lines;
    for (int i = 0; i < count; ++i) {
        std::shuffle(pool.begin(), pool.end(), rng);
        std::string line;
        for (int j = 0; j < 20; ++j) line += std::to_string(mirrored ? 81 - pool[j] : pool[j]) + ",";
        lines.push_back(line);
    }
    return lines;
}

// The heavy searches over 1..80 lie beyond the literal search. Mirroring every number (n to
// 81 - n) mirrors the sets found; a set of small numbers is found through 128-bit words and
// its mirror through 64-bit ones, so the two walks check each other.
TEST(ExhaustiveEngine, MirroredDrawsGiveTheMirroredSets) {
    const struct {
        const ExhaustiveKind& kind;
        int draws;
    } cases[] = {
        {kinds::octs5from8, 700},    {kinds::sevens5from7, 1200}, {kinds::sextuple5from6, 3000},
        {kinds::sextuple4from6, 400}, {kinds::quint4from5, 1000},  {kinds::quintuple3from5, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(describe(c.kind) + ", " + std::to_string(c.draws) + " draws");
        std::mt19937 drawsRng(c.draws), mirroredRng(c.draws);
        const DrawLineList lines = multiMultiDraws(drawsRng, c.draws, false);
        const FindAllResult found = findAllNeverAppeared(c.kind, lines);
        ASSERT_FALSE(found.cut);
        ASSERT_FALSE(found.rows.empty());
        CombinationList mirrored = findAllNeverAppeared(c.kind, multiMultiDraws(mirroredRng, c.draws, true)).rows;
        for (auto& row : mirrored) {
            for (Number& n : row) n = 81 - n;
            std::reverse(row.begin(), row.end());
        }
        std::sort(mirrored.begin(), mirrored.end());
        EXPECT_EQ(mirrored, found.rows);
        EXPECT_EQ(walked(c.kind, lines, BitCounting::baseline), found.rows);
    }
}

TEST(ExhaustiveEngine, StopsWhenTheVisitorSaysSo) {
    const ExhaustiveKind kind{20, 3, 2, LineReader::numberSet};
    const AppearedSet appeared = collectAppeared(kind, {"1,2,3", "4,5"});
    std::vector<std::vector<Number>> seen;
    const bool finished = forEachNeverAppeared(appeared, 3, [&](const Number* s) {
        seen.emplace_back(s, s + 3);
        return seen.size() < 3;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(seen, (CombinationList{{1, 4, 6}, {1, 4, 7}, {1, 4, 8}}));
}

TEST(ExhaustiveEngine, CutsFindAllAtTheRowCap) {
    const FindAllResult capped = findAllNeverAppeared(kinds::octs5from8, {}, 1000);
    EXPECT_TRUE(capped.cut);
    ASSERT_EQ(capped.rows.size(), 1000u);
    EXPECT_EQ(capped.rows.front(), (std::vector<Number>{1, 2, 3, 4, 5, 6, 7, 8}));
    const FindAllResult exact = findAllNeverAppeared(kinds::pairs42, {}, 861);
    EXPECT_FALSE(exact.cut);
    EXPECT_EQ(exact.rows.size(), 861u);
}

}  // namespace
