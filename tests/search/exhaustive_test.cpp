#include "exhaustive_searches.h"

#include <gtest/gtest.h>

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

struct ShapeCase {
    int range, setSize, keySize;
    LineReader reader;
    int lines, maxNumbers;
};

// Every (k, m, reader) a search uses, at small ranges where the literal search is quick, plus
// the real ranges for the cheap kinds.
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
};

TEST(ExhaustiveEngine, AgreesWithTheLiteralSearchOnRandomDraws) {
    std::mt19937 rng(20261215);
    for (const auto& c : kShapes) {
        const ExhaustiveKind kind{c.range, c.setSize, c.keySize, c.reader};
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(describe(kind) + ", round " + std::to_string(round));
            // Later rounds load more lines, so results range from almost all sets to none.
            const DrawLineList lines = randomDraws(rng, c.range, c.lines * (1 + round / 3), c.maxNumbers);
            const bool positions = c.reader == LineReader::numberSequence;
            const auto expected = literal::search(lines, c.range, c.setSize, c.keySize, positions, false);
            const FindAllResult all = findAllNeverAppeared(kind, lines);
            EXPECT_FALSE(all.cut);
            ASSERT_EQ(all.rows, expected.rows);
            const std::vector<Number> first = findFirstNeverAppeared(kind, lines);
            EXPECT_EQ(first, expected.rows.empty() ? std::vector<Number>{} : expected.rows.front());
        }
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
