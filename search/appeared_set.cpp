#include "appeared_set.h"

#include <cassert>

AppearedSet::AppearedSet(int range, int keySize)
    : ranks_(range, keySize), words_(static_cast<std::size_t>(ranks_.count() / 64 + 4), 0) {
    // A row of completions is read as one 128-bit word shifted by up to 7 bits.
    assert(range >= 1 && range <= 120 && keySize >= 1 && keySize <= range);
}

void AppearedSet::orRow(std::int64_t rowStart, NumberMask rowBits) {
    std::uint64_t* at = words_.data() + (rowStart >> 6);
    const int shift = static_cast<int>(rowStart & 63);
    const auto low = static_cast<std::uint64_t>(rowBits);
    const auto high = static_cast<std::uint64_t>(rowBits >> 64);
    // x >> 1 >> (63 - shift) is x >> (64 - shift), and 0 for a shift of 0.
    at[0] |= low << shift;
    at[1] |= (low >> 1 >> (63 - shift)) | (high << shift);
    if (high) at[2] |= high >> 1 >> (63 - shift);
}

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

    // Walk every prefix of keySize - 1 numbers, carrying the partial rank, and mark all of the
    // line's numbers above the prefix as its completions at once.
    const LexRanks& r = ranks_;
    auto walk = [&](auto& self, int from, int chosen, int last, std::int64_t partial) -> void {
        if (chosen == keySize - 1) {
            if (last < range) orRow(partial - r.tail(0, last + 1), line >> last);
            return;
        }
        for (int i = from; i <= count - (keySize - chosen); ++i) {
            const Number x = numbers[static_cast<std::size_t>(i)];
            self(self, i + 1, chosen + 1, x, partial - r.tail(keySize - chosen - 1, x) + r.tail(keySize - chosen - 2, x + 1));
        }
    };
    walk(walk, 0, 0, 0, r.tail(keySize - 1, 1));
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
