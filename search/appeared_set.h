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

constexpr int kMaxRange = 120;   // a row is read as 16 bytes from a byte: 121 bits
constexpr int kMaxKeySize = 5;   // the largest m any search uses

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
    // are one run of bits starting at rowStart. Bit j of the word read there is set when the
    // prefix completed by last + 1 + j is stored. A 64-bit word holds 57 such bits, a 128-bit
    // one 121; the bits past the run belong to the runs that follow it.
    template <class Word>
    Word row(std::int64_t rowStart) const {
        Word v;
        std::memcpy(&v, bytes() + (rowStart >> 3), sizeof v);
        return v >> (rowStart & 7);
    }

private:
    template <class Array>
    bool storable(Array& n) const {
        if (static_cast<int>(n.size()) != keySize()) return false;
        std::sort(n.begin(), n.end());
        return n.front() >= 1 && n.back() <= range() && std::adjacent_find(n.begin(), n.end()) == n.end();
    }
    const std::uint8_t* bytes() const { return reinterpret_cast<const std::uint8_t*>(words_.data()); }
    void setBit(std::uint64_t i) { words_[i >> 6] |= std::uint64_t{1} << (i & 63); }
    bool testBit(std::uint64_t i) const { return (words_[i >> 6] >> (i & 63)) & 1u; }
    bool holdsEveryCombination() const;

    // A line of s numbers is inserted as C(s, keySize - 1) rows: a draw of 20 takes at most
    // 4,845, a line of all 80 numbers 1,581,580 for five-number keys.
    static constexpr std::uint64_t kWideLineRows = 65536;

    LexRanks ranks_;
    // Padded so that a 16-byte read at any row start and the words a row is written into stay
    // inside.
    std::vector<std::uint64_t> words_;
    std::vector<NumberMask> wideLines_;  // the wide lines inserted, each a number mask
    bool full_ = false;                  // every combination of 1..range is in
};
