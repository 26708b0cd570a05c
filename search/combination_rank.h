#pragma once
// Lexicographic ranks of the r-subsets of 1..N. The sets that share their first r-1 numbers
// and differ in the last are consecutive in this order, so the combinations completing one
// prefix form one run of ranks: the appeared sets and the search engine rely on that.

#include <cstdint>
#include <vector>

#include "draw_lines.h"

class LexRanks {
public:
    LexRanks(int range, int size);

    int range() const { return range_; }
    int size() const { return size_; }
    std::uint64_t count() const { return count_; }  // C(N, r)

    // tail(L, v) = C(N - v, L) + C(N - v - 1, L) + ... + C(0, L): the number of ways the
    // sets continue when L numbers are still to come after a number of v or more.
    std::int64_t tail(int remaining, int from) const {
        return tails_[static_cast<std::size_t>(remaining) * stride_ + static_cast<std::size_t>(from)];
    }

    // Rank of r ascending distinct numbers of 1..N, from 0 to C(N, r) - 1.
    std::uint64_t rank(const Number* ascending) const;

private:
    int range_;
    int size_;
    std::size_t stride_;
    std::uint64_t count_;
    std::vector<std::int64_t> tails_;
};

// C(n, k) in 64 bits; callers keep n at most 128 and the result in range.
constexpr std::uint64_t binomial(int n, int k) {
    if (k < 0 || k > n) return 0;
    if (k > n - k) k = n - k;
    std::uint64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * static_cast<std::uint64_t>(n - k + i) / static_cast<std::uint64_t>(i);
    return c;
}
