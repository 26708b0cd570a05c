#include "appeared_set.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "exhaustive.h"
#include "literal_search.h"

namespace {

bool present(const AppearedSet& appeared, const std::vector<Number>& c) {
    switch (c.size()) {
        case 1: return appeared.contains(c[0]);
        case 2: return appeared.contains(std::pair<Number, Number>(c[0], c[1]));
        case 3: return appeared.contains(std::array<Number, 3>{c[0], c[1], c[2]});
        case 4: return appeared.contains(Quad(c[0], c[1], c[2], c[3]));
        default: return appeared.contains(Quint(c[0], c[1], c[2], c[3], c[4]));
    }
}

// The combinations of 1..range whose presence differs from the literal set of the lines'
// combinations, at most a few of them. Both are visited in lexicographic order.
std::vector<literal::Combination> differences(const AppearedSet& appeared, const DrawLineList& lines) {
    const int range = appeared.range();
    const int size = appeared.keySize();
    const auto expected = literal::appeared(lines, size, false);
    auto next = expected.begin();
    std::vector<literal::Combination> wrong;
    literal::Combination c(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) c[static_cast<std::size_t>(i)] = i + 1;
    while (wrong.size() < 5) {
        while (next != expected.end() && *next < c) ++next;
        if (present(appeared, c) != (next != expected.end() && *next == c)) wrong.push_back(c);
        int i = size - 1;  // the next combination in lexicographic order
        while (i >= 0 && c[static_cast<std::size_t>(i)] == range - (size - 1 - i)) --i;
        if (i < 0) break;
        ++c[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < size; ++j) c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
    }
    return wrong;
}

std::string numbers(int from, int to) {
    std::string line;
    for (int n = from; n <= to; ++n) line += std::to_string(n) + ",";
    return line;
}

// Lines of up to 20 numbers of -2..range + 2, repeats and all, after the fixed ones.
DrawLineList withRandomLines(DrawLineList lines, int range, int count) {
    std::mt19937 rng(static_cast<unsigned>(range * 100 + count));
    std::uniform_int_distribution<int> size(0, 20), number(-2, range + 2);
    for (int i = 0; i < count; ++i) {
        std::string line;
        for (int j = size(rng); j > 0; --j) line += std::to_string(number(rng)) + ",";
        lines.push_back(line);
    }
    return lines;
}

// Rows longer than 64 bits (a prefix of small numbers in a wide range) are written into three
// words. A line of 39 numbers is a wide line for five-number keys: kept, so that lines inside
// it are skipped, and followed by a look whether every combination is in, which it is not.
TEST(AppearedSet, HoldsExactlyTheCombinationsOfItsLines) {
    const struct {
        const char* name;
        int range, keySize;
        DrawLineList lines;
    } cases[] = {
        {"singles across bit 64", 80, 1, {"1,64", "65,80", "0,81,-5"}},
        {"singles, random", 80, 1, withRandomLines({}, 80, 2)},
        {"pairs from 1 to the top", 80, 2, withRandomLines({"1,80", "2,66,67", "15,79,80"}, 80, 40)},
        {"pairs over 1..120", 120, 2, withRandomLines({"1,120", "1,2,119,120"}, 120, 30)},
        {"triples over 1..120", 120, 3, withRandomLines({"1,2,120", "1,3,60,119"}, 120, 30)},
        {"triples over 1..42", 42, 3, withRandomLines({}, 42, 60)},
        {"fours, rows past bit 64", 80, 4, withRandomLines({"1,2,3,70,80", "4,5,6,7,75"}, 80, 40)},
        {"fives, a wide line and lines inside it", 40, 5,
         withRandomLines({numbers(1, 39), numbers(3, 39), "36,37,38,39,40", "1,2,3,4,40"}, 40, 20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AppearedSet appeared = collectAppeared({c.range, c.keySize, c.keySize, LineReader::numberSet}, c.lines);
        EXPECT_EQ(differences(appeared, c.lines), std::vector<literal::Combination>{});
    }
}

}  // namespace
