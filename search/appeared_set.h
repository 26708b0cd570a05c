#pragma once
// The combinations of keySize numbers that occurred together in some draw line, as one bit
// per combination of 1..range in lexicographic rank order: C(80, 5) combinations take 3 MB.
// A combination holding a number outside 1..range, or a number twice, can never equal a
// candidate of the searches, so it is not stored and is never reported present.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "combination_rank.h"
#include "records.h"

using NumberMask = unsigned __int128;  // number n of 1..range is bit n - 1

class AppearedSet {
public:
    AppearedSet(int range, int keySize);

    int range() const { return ranks_.range(); }
    int keySize() const { return ranks_.size(); }
    const LexRanks& ranks() const { return ranks_; }

    // Inserts every keySize-combination of the numbers, given in any order.
    void insertCombinationsOf(std::vector<Number> numbers);

    template <class Key>
    void insert(const Key& key) {
        auto n = keyNumbers(key);
        if (storable(n)) setBit(ranks_.rank(n.data()));
    }
    template <class Key>
    bool contains(const Key& key) const {
        auto n = keyNumbers(key);
        return storable(n) && testBit(ranks_.rank(n.data()));
    }

    // The combinations that share their first keySize - 1 numbers, whose largest is `last`,
    // are one run of bits starting at rowStart. Returns the mask of the numbers z > last that
    // complete that prefix to a stored combination; bits at or above `range` are unspecified.
    NumberMask completions(std::int64_t rowStart, int last) const {
        NumberMask v;
        std::memcpy(&v, bits_.data() + (rowStart >> 3), sizeof v);
        return (v >> (rowStart & 7)) << last;
    }

private:
    template <class Array>
    bool storable(Array& n) const {
        if (static_cast<int>(n.size()) != keySize()) return false;
        std::sort(n.begin(), n.end());
        return n.front() >= 1 && n.back() <= range() && std::adjacent_find(n.begin(), n.end()) == n.end();
    }
    void setBit(std::uint64_t i) { bits_[i >> 3] = static_cast<std::uint8_t>(bits_[i >> 3] | (1u << (i & 7))); }
    bool testBit(std::uint64_t i) const { return (bits_[i >> 3] >> (i & 7)) & 1u; }
    void orRow(std::int64_t rowStart, NumberMask rowBits);
    bool holdsEveryCombination() const;

    // A line of s numbers is inserted as C(s, keySize - 1) rows: a draw of 20 takes at most
    // 4,845, a line of all 80 numbers 1,581,580 for five-number keys.
    static constexpr std::uint64_t kWideLineRows = 65536;

    LexRanks ranks_;
    std::vector<std::uint8_t> bits_;  // padded so a 16-byte read at any row start stays inside
    std::vector<NumberMask> wideLines_;  // the wide lines inserted, each a number mask
    bool full_ = false;                  // every combination of 1..range is in
};
