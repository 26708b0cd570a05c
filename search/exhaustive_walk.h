#pragma once
// The walk behind forEachNeverAppeared, with the set size K and the key size M fixed when it is
// compiled, so that every loop over subsets has a known length. It is compiled twice, in
// exhaustive.cpp for any x86-64 processor and in exhaustive_popcnt.cpp with the bit-count
// instruction; BitCount says how each counts the bits of a word.

#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "appeared_set.h"
#include "exhaustive.h"

namespace walk_detail {

// A prefix keeps the numbers that may follow it relative to its last number: bit j stands for
// last + 1 + j. Where at most kNarrowSpan numbers lie above the last, they fit in 64 bits, and
// the rows its children read hold at most 57 bits, which one 8-byte read gives.
using Narrow = std::uint64_t;
using Wide = NumberMask;
constexpr int kNarrowSpan = 58;

constexpr int choose(int n, int j) { return static_cast<int>(binomial(n, j)); }

inline int lowestBit(Narrow w) { return __builtin_ctzll(w); }
inline int lowestBit(Wide w) {
    const auto low = static_cast<std::uint64_t>(w);
    return low ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(w >> 64));
}

// Partial ranks are kept for prefixes of up to k - 2 numbers, whose children read rows.
constexpr int mostSubsets(int k, int m) {
    int most = 1;
    for (int j = 0; j <= m - 2; ++j) most = std::max(most, choose(k - 2, j));
    return most;
}

template <class BitCount>
int bitCount(Narrow w) {
    return BitCount::of(w);
}
template <class BitCount>
int bitCount(Wide w) {
    return BitCount::of(static_cast<std::uint64_t>(w)) + BitCount::of(static_cast<std::uint64_t>(w >> 64));
}

// Depth-first walk over ascending prefixes. For a prefix P, allowed holds the numbers z above
// max(P) such that no stored combination lies inside P + z. It narrows for a child P + x by the
// completions of every row T + x, T an (M-2)-subset of P; the rows are addressed by partial
// lexicographic ranks kept per subset size and extended by one number per level. A child is
// tried only while enough allowed numbers lie above it, and entered only if enough remain.
template <class BitCount, int K, int M>
class Walk {
public:
    Walk(const AppearedSet& appeared, const SetVisitor& visit)
        : set_(appeared), ranks_(appeared.ranks()), range_(appeared.range()), visit_(visit) {}

    bool run() {
        if (K > range_) return true;
        Wide allowed = ~(~Wide{0} << range_);
        if constexpr (M == 1) allowed &= ~set_.row<Wide>(0);  // single numbers never drawn
        if constexpr (M >= 2) partials_[0][0] = ranks_.tail(M - 1, 1);
        const int count = bitCount<BitCount>(allowed);
        if (range_ <= kNarrowSpan) return descend<0>(static_cast<Narrow>(allowed), 0, count);
        return descend<0>(allowed, 0, count);
    }

private:
    // count is the number of bits of allowed.
    template <int D, class Word>
    bool descend(Word allowed, int last, int count) {
        if constexpr (D == K - 1) {
            return emitLeaves(allowed, last);
        } else {
            constexpr int after = K - D - 1;  // numbers still to add after the child
            for (int tries = count - after; tries > 0; --tries) {
                const int j = lowestBit(allowed);
                allowed &= allowed - 1;
                const int x = last + 1 + j;
                const Word next = (allowed >> (j + 1)) & ~blockedAbove<D, Word>(x);
                const int left = bitCount<BitCount>(next);
                if (left < after) continue;
                chosen_[D] = x;
                if constexpr (D + 1 < K - 1 && M > 2) extendPartials<D>(x);
                if constexpr (std::is_same_v<Word, Wide>) {
                    if (range_ - x <= kNarrowSpan) {
                        if (!descend<D + 1>(static_cast<Narrow>(next), x, left)) return false;
                        continue;
                    }
                }
                if (!descend<D + 1>(next, x, left)) return false;
            }
            return true;
        }
    }

    // The numbers above x that complete some T + x, T an (M-2)-subset of the prefix of D
    // numbers, to a stored combination. The loop has no exit: its length is fixed and short,
    // and a test inside it would cost more than the reads it saves.
    template <int D, class Word>
    Word blockedAbove(int x) const {
        Word blocked = 0;
        if constexpr (M >= 2) {
            constexpr int rows = choose(D, M - 2);
            const std::int64_t offset = ranks_.tail(1, x);
            const std::int64_t* starts = partials_[M - 2].data();
#pragma GCC unroll 35
            for (int t = 0; t < rows; ++t) blocked |= set_.row<Word>(starts[t] - offset);
        }
        return blocked;
    }

    template <class Word>
    bool emitLeaves(Word allowed, int last) {
        for (; allowed; allowed &= allowed - 1) {
            chosen_[K - 1] = last + 1 + lowestBit(allowed);
            if (!visit_(chosen_.data())) return false;
        }
        return true;
    }

    // The subsets of P + x of each size j are those of P followed by those holding x: the
    // latter are appended behind the former, so the parent's entries stay in place. Sizes
    // below M - 2 serve only the extensions further down, so the last levels skip them.
    template <int D, int J = M - 2>
    void extendPartials(int x) {
        std::int64_t* into = partials_[J].data() + choose(D, J);
        const std::int64_t* from = partials_[J - 1].data();
        // x takes the place of the J-th number, and the next one starts above it.
        const std::int64_t step = ranks_.tail(M - J - 1, x + 1) - ranks_.tail(M - J, x);
        for (int i = 0; i < choose(D, J - 1); ++i) into[i] = from[i] + step;
        if constexpr (J > 1 && J - 1 >= M - K + D + 1) extendPartials<D, J - 1>(x);
    }

    const AppearedSet& set_;
    const LexRanks& ranks_;
    const int range_;
    const SetVisitor& visit_;
    std::array<Number, K> chosen_{};
    // [j]: partial ranks of the j-subsets of P, j up to M - 2
    std::array<std::array<std::int64_t, mostSubsets(K, M)>, M >= 2 ? M - 1 : 1> partials_{};
};

template <class BitCount, int K, int M>
bool walk(const AppearedSet& appeared, const SetVisitor& visit) {
    return Walk<BitCount, K, M>(appeared, visit).run();
}

using WalkEntry = bool (*)(const AppearedSet&, const SetVisitor&);

// Entry i walks the sets of i / kMaxKeySize + 1 numbers with keys of i % kMaxKeySize + 1.
template <class BitCount, std::size_t... I>
constexpr std::array<WalkEntry, sizeof...(I)> walkTable(std::index_sequence<I...>) {
    return {[] {
        constexpr int k = static_cast<int>(I) / kMaxKeySize + 1;
        constexpr int m = static_cast<int>(I) % kMaxKeySize + 1;
        if constexpr (m <= k) return &walk<BitCount, k, m>;
        else return static_cast<WalkEntry>(nullptr);
    }()...};
}

template <class BitCount>
bool walkNeverAppeared(const AppearedSet& appeared, int setSize, const SetVisitor& visit) {
    static constexpr auto table = walkTable<BitCount>(std::make_index_sequence<kMaxSetSize * kMaxKeySize>());
    return table[static_cast<std::size_t>((setSize - 1) * kMaxKeySize + appeared.keySize() - 1)](appeared, visit);
}

// The walk compiled with the bit-count instruction; only for processors that have it.
bool walkWithBitCountInstruction(const AppearedSet& appeared, int setSize, const SetVisitor& visit);

}  // namespace walk_detail
