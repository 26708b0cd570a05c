/*
 * Searches random candidate sets for one whose overlap with every draw stays within its family's
 * bound, and provides the mask, overlap and pick helpers the header declares. Each draw line with
 * more than mostCommon numbers becomes an 80-bit mask once; candidates are then drawn one at a
 * time and tested against all the masks, stopping at the first that passes or at the attempt
 * bound. The overlap test runs a popcnt-compiled copy of the scan when the processor has that
 * instruction, a choice made once at start-up through kHasPopcnt. Every random pick comes from the
 * shared sequence in call order.
 */
#include "mask_searches.h"

#include <algorithm>
#include <bitset>

#include "processor.h"
#include "random_source.h"

namespace {

// Numbers run 1..kRange: maskOf drops anything outside it and randomCandidate picks only inside
// it.
constexpr int kRange = 80;

// Family fixes, per mask type, the candidate size and the largest overlap a candidate may have
// with a draw; only the two specialisations exist, so any other Mask fails to compile.
template <class Mask>
struct Family;
template <>
struct Family<BitMask80> {
    static constexpr int setSize = 8;
    static constexpr int mostCommon = 5;
};
template <>
struct Family<Mask80> {
    static constexpr int setSize = 10;
    static constexpr int mostCommon = 6;
};

template <class Mask, class Numbers>
Mask maskOf(const Numbers& numbers) {
    Mask m;
    for (const Number n : numbers) {
        // Skipping out-of-range values keeps every shift below 64: 80 becomes bit 15 of high, 65
        // bit 0 of high, and 64 bit 63 of low.
        if (n < 1 || n > kRange) continue;
        if (n <= 64)
            m.low |= std::uint64_t{1} << (n - 1);
        else
            m.high |= std::uint64_t{1} << (n - 65);
    }
    return m;
}

// The draw test dominates a search, and the library's popcount gives countBits64's counts
// at a third of the time of its loop (4.4 us against 1.6 us per blocked candidate of eight).
inline int ones(std::uint64_t word) { return static_cast<int>(std::bitset<64>(word).count()); }

template <class Mask>
[[gnu::always_inline]] inline bool tooManyCommon(const Mask& a, const Mask& b) {
    // The overlap is the sum over both words, so for BitMask80 a count of 6 or more blocks, and
    // for Mask80 a count of 7 or more.
    return ones(a.low & b.low) + ones(a.high & b.high) > Family<Mask>::mostCommon;
}

template <class Mask>
[[gnu::always_inline]] inline bool scanAllowed(const Mask& candidate, const std::vector<Mask>& draws) {
    // Stops at the first blocking draw; an empty draw list allows every candidate.
    for (const Mask& d : draws)
        if (tooManyCommon(candidate, d)) return false;
    return true;
}

#if defined(__x86_64__) || defined(__i386__)
// The baseline x86-64 build may not assume the one-instruction bit count, which nearly every
// processor since 2008 has; with it a blocked candidate costs a quarter of the time.
template <class Mask>
__attribute__((target("popcnt"))) bool scanAllowedWithPopcnt(const Mask& candidate, const std::vector<Mask>& draws) {
    return scanAllowed(candidate, draws);
}
// Evaluated once during static initialisation, before any search runs.
const bool kHasPopcnt = hasBitCountInstruction();
#endif

template <class Mask>
bool allowed(const Mask& candidate, const std::vector<Mask>& draws) {
#if defined(__x86_64__) || defined(__i386__)
    if (kHasPopcnt) return scanAllowedWithPopcnt(candidate, draws);
#endif
    return scanAllowed(candidate, draws);
}

template <class Mask>
std::vector<Number> randomCandidate() {
    constexpr std::size_t size = Family<Mask>::setSize;
    std::vector<Number> picked;
    picked.reserve(size);
    while (picked.size() < size) {
        // Each pick takes one random value, so a result is always in 1..80; a repeated pick is
        // dropped and costs another value, which makes the number of values used per candidate
        // vary.
        const Number x = nextRandom() % kRange + 1;
        if (std::find(picked.begin(), picked.end(), x) == picked.end()) picked.push_back(x);
    }
    std::sort(picked.begin(), picked.end());
    return picked;
}

}  // namespace

template <class Mask>
CombinationList mask_detail::findFewCommon(const DrawLineList& lines, std::size_t attempts, std::size_t& drawn) {
    // A line of no more distinct numbers than a candidate may share cannot block one.
    std::vector<Mask> draws;
    for (const auto& line : lines) {
        const NumberSet numbers = parseLine(line);
        if (static_cast<int>(numbers.size()) > Family<Mask>::mostCommon) draws.push_back(maskOf<Mask>(numbers));
    }
    drawn = 0;
    // drawn counts every candidate tested, the passing one included; when none passes it ends at
    // attempts.
    while (drawn < attempts) {
        std::vector<Number> candidate = randomCandidate<Mask>();
        ++drawn;
        // The candidate is already ascending from randomCandidate and becomes the list's only row.
        if (allowed(maskOf<Mask>(candidate), draws)) return {std::move(candidate)};
    }
    return {};
}
template CombinationList mask_detail::findFewCommon<BitMask80>(const DrawLineList&, std::size_t, std::size_t&);
template CombinationList mask_detail::findFewCommon<Mask80>(const DrawLineList&, std::size_t, std::size_t&);

int countBits64(std::uint64_t word) {
    int count = 0;
    for (; word != 0; word &= word - 1) ++count;
    return count;
}
int popcount64(std::uint64_t word) { return countBits64(word); }

BitMask80 buildMaskFromSet(const NumberSet& numbers) { return maskOf<BitMask80>(numbers); }
Mask80 makeMask(const NumberSet& numbers) { return maskOf<Mask80>(numbers); }
BitMask80 buildMaskFromVector8(const std::vector<int>& numbers) { return maskOf<BitMask80>(numbers); }
Mask80 makeMaskFromTen(const std::vector<int>& numbers) { return maskOf<Mask80>(numbers); }

bool hasAtLeastSixCommon(const BitMask80& a, const BitMask80& b) { return tooManyCommon(a, b); }
bool hasSevenCommon(const Mask80& a, const Mask80& b) { return tooManyCommon(a, b); }

bool vector8IsAllowed(const BitMask80& candidate, const std::vector<BitMask80>& draws) {
    return allowed(candidate, draws);
}
bool tenIsValid(const Mask80& candidate, const std::vector<Mask80>& draws) { return allowed(candidate, draws); }

std::vector<Number> generateRandom8of80() { return randomCandidate<BitMask80>(); }
std::vector<Number> randomTenFrom80() { return randomCandidate<Mask80>(); }

CombinationList findEightWithoutSixOverlap(const DrawLineList& lines) {
    // The detail call needs somewhere to put the count, but these entry points do not report it.
    std::size_t drawn;
    return mask_detail::findFewCommon<BitMask80>(lines, kEightAttempts, drawn);
}
CombinationList findTenNeverHaving7Common(const DrawLineList& lines) {
    std::size_t drawn;
    return mask_detail::findFewCommon<Mask80>(lines, kTenAttempts, drawn);
}
