#pragma once
// Random searches over 1..80 for one large set that shares few numbers with every draw: eight
// numbers of which no six were drawn together (BitMask80), ten of which no seven were (Mask80).
// Draws and candidates are sets of numbers as 80 bits, and the overlap of two sets is the
// number of bits both have. The two families are one algorithm over their mask type, which
// fixes the set size and the most numbers a candidate may share with a draw.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "draw_lines.h"
#include "records.h"

// Number n of 1..64 is bit n - 1 of low, n of 65..80 is bit n - 65 of high.
struct BitMask80 {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};
struct Mask80 {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

// Candidates drawn at most per call. A draw of 20 shares six of a random eight with chance
// 1 in 395 (seven of a random ten: 1 in 570), so over 5,000 draws a candidate passes with
// chance 3.1 in a million for eight, and over 7,000 draws 4.6 in a million for ten; 200 runs
// on random 20-of-80 histories of those lengths measured 3.07 and 5.03. The bounds give about
// 6 expected hits there, missing with a chance near 1 in 400. A candidate that cannot pass is
// tested against about 400 (570) draws before one blocks it: 0.42 us (0.8 us) with the
// processor's bit count, so a search that cannot succeed gives up after about 0.9 s (1.0 s).
constexpr std::size_t kEightAttempts = 2'000'000;
constexpr std::size_t kTenAttempts = 1'300'000;

// The number of 1 bits of the word.
int countBits64(std::uint64_t word);
int popcount64(std::uint64_t word);

// The mask of a draw's number set. Numbers outside 1..80 are left out: no candidate holds them.
BitMask80 buildMaskFromSet(const NumberSet& numbers);
Mask80 makeMask(const NumberSet& numbers);

// The mask of a candidate's numbers; repeats set their bit once, numbers outside 1..80 none.
BitMask80 buildMaskFromVector8(const std::vector<int>& numbers);
Mask80 makeMaskFromTen(const std::vector<int>& numbers);

// True when the two share more than 5 (resp. 6) numbers.
bool hasAtLeastSixCommon(const BitMask80& a, const BitMask80& b);
bool hasSevenCommon(const Mask80& a, const Mask80& b);

// True when no draw shares too many numbers with the candidate; true for no draws.
bool vector8IsAllowed(const BitMask80& candidate, const std::vector<BitMask80>& draws);
bool tenIsValid(const Mask80& candidate, const std::vector<Mask80>& draws);

// 8 (resp. 10) distinct numbers of 1..80, ascending. One random value per pick, a pick that
// repeats an earlier one being dropped.
std::vector<Number> generateRandom8of80();
std::vector<Number> randomTenFrom80();

// The first random candidate that shares at most 5 (resp. 6) numbers with every line, as the
// one row of the list; empty when kEightAttempts (kTenAttempts) candidates all failed.
CombinationList findEightWithoutSixOverlap(const DrawLineList& lines);
CombinationList findTenNeverHaving7Common(const DrawLineList& lines);

namespace mask_detail {
// The search of the family whose masks are Mask with the bound on its candidates given, also
// telling how many it drew.
template <class Mask>
CombinationList findFewCommon(const DrawLineList& lines, std::size_t attempts, std::size_t& drawn);
}  // namespace mask_detail
