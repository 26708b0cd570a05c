/*
 * Runs random searches for combinations absent from the draws. The lines are first collected into
 * an AppearedSet of triple or five-number keys over 1..80. Shuffled candidates are then tested
 * against that set until one (or ten) pass or the attempt bound is reached. Every candidate comes
 * from shuffleDraw, so each one costs a fixed 79 random values whatever the outcome.
 */
#include "random_searches.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "appeared_set.h"
#include "exhaustive.h"
#include "random_source.h"

namespace {

constexpr int kRange = 80;

// Shuffles 1..80 afresh and returns its first K numbers, ascending. A value modulo i + 1
// slightly favours small positions; that is kept, since the picks must be the same everywhere.
template <int K>
std::array<Number, K> shuffleDraw() {
    std::array<Number, kRange> pool;
    std::iota(pool.begin(), pool.end(), 1);
    // Swaps from the top down: position i swaps with one of 0..i, which gives 79 swaps and one
    // random value each for the 80 numbers.
    for (int i = kRange - 1; i >= 1; --i) std::swap(pool[i], pool[nextRandom() % (i + 1)]);
    std::array<Number, K> picked;
    std::copy(pool.begin(), pool.begin() + K, picked.begin());
    // Sorting makes the returned picks ascending, the order the results are given in.
    std::sort(picked.begin(), picked.end());
    return picked;
}

}  // namespace

std::vector<Number> random_detail::findNeverAppearedTriple(const DrawLineList& lines, std::size_t attempts,
                                                            std::size_t& drawn) {
    const AppearedSet appeared = collectAppeared(exhaustiveKind<Triple>(kRange, 3), lines);
    drawn = 0;
    while (drawn < attempts) {
        const auto c = shuffleDraw<3>();
        ++drawn;
        if (!appeared.contains(Triple(c[0], c[1], c[2]))) return {c.begin(), c.end()};
    }
    return {};
}

CombinationList random_detail::findTenNeverAppearedQuints(const DrawLineList& lines, std::size_t attempts,
                                                            std::size_t& drawn) {
    AppearedSet appeared = collectAppeared(exhaustiveKind<Quint>(kRange, 5), lines);
    CombinationList found;
    for (drawn = 0; found.size() < 10 && drawn < attempts; ++drawn) {
        std::vector<Number> c = randomQuint5from80();
        const Quint key(c[0], c[1], c[2], c[3], c[4]);
        if (appeared.contains(key)) continue;
        // Inserting the found set makes a later repeat of it count as appeared, so the ten results
        // are all different.
        appeared.insert(key);
        found.push_back(std::move(c));
    }
    return found;
}

std::vector<Number> findNeverAppearedTripleInFlight(const DrawLineList& lines) {
    std::size_t drawn;
    return random_detail::findNeverAppearedTriple(lines, kTripleAttempts, drawn);
}

std::vector<Number> randomQuint5from80() {
    const auto c = shuffleDraw<5>();
    return {c.begin(), c.end()};
}

CombinationList findTenNeverAppearedQuint5from80(const DrawLineList& lines) {
    std::size_t drawn;
    return random_detail::findTenNeverAppearedQuints(lines, kQuintAttempts, drawn);
}
