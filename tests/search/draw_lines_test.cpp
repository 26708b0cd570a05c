/*
 * Tests the two line readers against tables: parseLineForPairs keeps every number in line order
 * with repeats, and parseLine gives the same numbers as a set. A line splits only at commas; each
 * piece yields one int or nothing, and a piece yielding nothing leaves its neighbours alone.
 */
#include "draw_lines.h"

#include <gtest/gtest.h>

namespace {

// When yields is false the piece adds no number and value is unused.
struct PieceCase {
    const char* piece;
    bool yields;
    Number value;
};

// One piece alone, and the same piece between two others, must read alike under both readers.
const PieceCase kPieces[] = {
    {"7", true, 7}, {" 7", true, 7}, {"\t7", true, 7}, {"+7", true, 7}, {"07", true, 7},
    {"7\r", true, 7}, {"7 8", true, 7}, {"7abc", true, 7}, {"7.5", true, 7}, {"7;8", true, 7},
    {"\v\f\n 7", true, 7}, {"-3", true, -3}, {"0", true, 0}, {"0x1A", true, 0}, {"99", true, 99},
    {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
    {"000000000000000000042", true, 42},
    {"2147483648", false, 0}, {"-2147483649", false, 0}, {"99999999999999999999999", false, 0},
    {"", false, 0}, {" ", false, 0}, {"\r", false, 0}, {"abc", false, 0}, {"x7", false, 0},
    {".5", false, 0}, {"+", false, 0}, {"-", false, 0}, {"- 5", false, 0}, {"+-5", false, 0},
    {"++5", false, 0}, {"\xA0" "5", false, 0}, {"\x85" "5", false, 0},
};

// Wrapping the piece between 100 and 200 shows it neither swallows nor disturbs its neighbours,
// e.g. 7 8 gives 100, 7, 200.
TEST(ParsePiece, EachPieceReadsAsAnIntegerExtraction) {
    for (const auto& c : kPieces) {
        SCOPED_TRACE(std::string("piece '") + c.piece + "'");
        NumberSequence expected;
        if (c.yields) expected.push_back(c.value);
        EXPECT_EQ(parseLineForPairs(c.piece), expected);
        EXPECT_EQ(parseLine(c.piece), NumberSet(expected.begin(), expected.end()));

        NumberSequence between{100};
        between.insert(between.end(), expected.begin(), expected.end());
        between.push_back(200);
        EXPECT_EQ(parseLineForPairs(std::string("100,") + c.piece + ",200"), between);
    }
}

struct LineCase {
    const char* line;
    NumberSequence sequence;
    NumberSet set;
};

// Spaces and semicolons do not split, so 1 2 3 reads as 1; empty pieces and the out-of-int
// 2147483648 vanish while -1, 0 and 81 stay.
const LineCase kLines[] = {
    {"3,1,2", {3, 1, 2}, {1, 2, 3}},
    {"5,5,7", {5, 5, 7}, {5, 7}},
    {"1,,2", {1, 2}, {1, 2}},
    {",1,2", {1, 2}, {1, 2}},
    {"1,2,", {1, 2}, {1, 2}},
    {" 1 , 2 \r", {1, 2}, {1, 2}},
    {"1 2 3", {1}, {1}},
    {"1;2;3", {1}, {1}},
    {"", {}, {}},
    {"\r", {}, {}},
    {",,,", {}, {}},
    {"-1,0,81,2147483648,5", {-1, 0, 81, 5}, {-1, 0, 5, 81}},
};

TEST(ParseLine, SplitsAtCommasOnly) {
    for (const auto& c : kLines) {
        SCOPED_TRACE(std::string("line '") + c.line + "'");
        EXPECT_EQ(parseLineForPairs(c.line), c.sequence);
        EXPECT_EQ(parseLine(c.line), c.set);
    }
}

TEST(ParseLine, EmbeddedNulIsAnOrdinaryNonDigit) {
    // The explicit length 5 keeps the NUL, which ends the first piece's digits like any other
    // non-digit.
    const std::string line("4\0" "9,6", 5);
    EXPECT_EQ(parseLineForPairs(line), (NumberSequence{4, 6}));
}

// Overflowing pieces behind high bytes and one piece of a million digits must all read as nothing,
// leaving only 17.
TEST(ParseLine, LongAndHostileLinesStayLinear) {
    std::string line;
    for (int i = 0; i < 200000; ++i) line += "\xFF\x80" "12345678901234567890,";
    line += std::string(1 << 20, '9');  // one piece of a million digits
    line += ",17";
    EXPECT_EQ(parseLineForPairs(line), (NumberSequence{17}));
}

}  // namespace
