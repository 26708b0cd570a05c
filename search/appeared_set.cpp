#include "appeared_set.h"

#include <array>
#include <cassert>

AppearedSet::AppearedSet(int range, int keySize)
    : ranks_(range, keySize), words_(static_cast<std::size_t>(ranks_.count() / 64 + 4), 0) {
    // A row of completions is read as one 128-bit word shifted by up to 7 bits.
    assert(range >= 1 && range <= kMaxRange && keySize >= 1 && keySize <= range && keySize <= kMaxKeySize);
}

namespace {

// A run of up to 64 bits is ORed into the two aligned words it touches. As one 128-bit value
// they are read and written a word at a time, so that the next run, which mostly starts in the
// second word, reads it straight from the write; overlapping 16-byte writes would stall it.
void orRun(std::uint64_t* words, std::int64_t start, std::uint64_t bits) {
    std::uint64_t* at = words + (start >> 6);
    NumberMask pair;
    std::memcpy(&pair, at, sizeof pair);
    pair |= NumberMask{bits} << (start & 63);
    std::memcpy(at, &pair, sizeof pair);
}

// One line's numbers, ascending, with what each row that ends in the i-th of them needs.
struct LineRows {
    const std::vector<Number>& numbers;
    std::array<std::int64_t, kMaxRange> rowOffset;  // the row of T + x starts at T's partial rank less this
    std::array<NumberMask, kMaxRange> above;        // the line's numbers above x, bit j for x + 1 + j
};

// Walks the prefixes of M - 1 of the line's numbers from position `from` on, Chosen of them
// taken, carrying the partial rank, and marks at once all the line's numbers above each
// prefix as its completions.
template <int M, int Chosen>
void insertRows(std::uint64_t* words, const LexRanks& r, const LineRows& line, int from, std::int64_t partial) {
    const int count = static_cast<int>(line.numbers.size());
    if constexpr (Chosen == M - 2) {
        for (int i = from; i < count - 1; ++i) {
            const std::int64_t start = partial - line.rowOffset[static_cast<std::size_t>(i)];
            const NumberMask bits = line.above[static_cast<std::size_t>(i)];
            orRun(words, start, static_cast<std::uint64_t>(bits));
            if (const auto high = static_cast<std::uint64_t>(bits >> 64)) orRun(words, start + 64, high);
        }
    } else {
        for (int i = from; i <= count - (M - Chosen); ++i) {
            const Number x = line.numbers[static_cast<std::size_t>(i)];
            insertRows<M, Chosen + 1>(words, r, line, i + 1,
                                      partial - r.tail(M - Chosen - 1, x) + r.tail(M - Chosen - 2, x + 1));
        }
    }
}

template <int M>
void insertAllRows(std::uint64_t* words, const LexRanks& r, const std::vector<Number>& numbers, NumberMask line) {
    if constexpr (M == 1) {
        orRun(words, 0, static_cast<std::uint64_t>(line));  // the one row, of the empty prefix
        orRun(words, 64, static_cast<std::uint64_t>(line >> 64));
    } else {
        LineRows rows{numbers, {}, {}};
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            rows.rowOffset[i] = r.tail(1, numbers[i]);
            rows.above[i] = line >> numbers[i];
        }
        insertRows<M, 0>(words, r, rows, 0, r.tail(M - 1, 1));
    }
}

}  // namespace

void AppearedSet::insertCombinationsOf(std::vector<Number> numbers) {
    const int range = this->range();
    const int keySize = this->keySize();
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(), [&](Number n) { return n < 1 || n > range; }),
                  numbers.end());
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    const int count = static_cast<int>(numbers.size());
    if (full_ || count < keySize) return;

    NumberMask line = 0;
    for (Number n : numbers) line |= NumberMask{1} << (n - 1);
    // A line whose numbers all stand in a wide line inserted before adds no combination. Only
    // wide lines are checked and kept, so the check costs little beside inserting them.
    const bool wideLine = binomial(count, keySize - 1) >= kWideLineRows;
    if (wideLine) {
        for (NumberMask wide : wideLines_)
            if ((line & ~wide) == 0) return;
        wideLines_.push_back(line);
    }

    using Insert = void (*)(std::uint64_t*, const LexRanks&, const std::vector<Number>&, NumberMask);
    static constexpr Insert kInsert[kMaxKeySize] = {insertAllRows<1>, insertAllRows<2>, insertAllRows<3>,
                                                    insertAllRows<4>, insertAllRows<5>};
    kInsert[keySize - 1](words_.data(), ranks_, numbers, line);
    // Once every combination is in, no line adds one. Looking costs about what a wide line
    // costs to insert, so it is done after those only.
    if (wideLine) full_ = holdsEveryCombination();
}

bool AppearedSet::holdsEveryCombination() const {
    const std::uint64_t count = ranks_.count();
    std::uint64_t at = 0;
    for (; at + 64 <= count; at += 64)
        if (~words_[at / 64] != 0) return false;
    for (; at < count; ++at)
        if (!testBit(at)) return false;
    return true;
}
