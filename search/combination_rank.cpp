/*
 * Tabulates every continuation count once in the constructor, then ranks a combination by summing,
 * position by position, the sets passed over below each chosen number.
 */
#include "combination_rank.h"

#include <cassert>

LexRanks::LexRanks(int range, int size)
    : range_(range),
      size_(size),
      stride_(static_cast<std::size_t>(range) + 2),
      count_(binomial(range, size)),
      tails_(static_cast<std::size_t>(size + 1) * stride_, 0) {
    assert(range >= 0 && size >= 0);
    // Filled from range downwards so that tail(remaining, from + 1) is already set; slot range + 1
    // keeps its 0.
    for (int remaining = 0; remaining <= size; ++remaining)
        for (int from = range; from >= 1; --from)
            tails_[static_cast<std::size_t>(remaining) * stride_ + static_cast<std::size_t>(from)] =
                tail(remaining, from + 1) + static_cast<std::int64_t>(binomial(range - from, remaining));
}

std::uint64_t LexRanks::rank(const Number* ascending) const {
    std::int64_t r = 0;
    Number previous = 0;
    for (int i = 0; i < size_; ++i) {
        const int remaining = size_ - 1 - i;
        // For N = 4 and {2, 4}: 3 + 1 gives rank 4, after {1,2}, {1,3}, {1,4} and {2,3}.
        r += tail(remaining, previous + 1) - tail(remaining, ascending[i]);
        previous = ascending[i];
    }
    return static_cast<std::uint64_t>(r);
}
