#include "exhaustive.h"

#include <array>
#include <cassert>

namespace {

int lowestNumber(NumberMask m) {
    const auto low = static_cast<std::uint64_t>(m);
    return low ? __builtin_ctzll(low) + 1 : __builtin_ctzll(static_cast<std::uint64_t>(m >> 64)) + 65;
}

// Cheaper than a full count where few numbers are needed, which is the case deep in the walk;
// the trip count depends only on the depth, so the loop predicts well.
bool holdsAtLeast(NumberMask m, int n) {
    for (; n > 1; --n) m &= m - 1;
    return n <= 0 || m != 0;
}

// The numbers of m less its n highest: a set needs n more numbers above its next one.
NumberMask withoutHighest(NumberMask m, int n) {
    for (; n > 0 && m; --n) {
        const auto high = static_cast<std::uint64_t>(m >> 64);
        const int top = high ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(static_cast<std::uint64_t>(m));
        m &= ~(NumberMask{1} << top);
    }
    return m;
}

// Numbers x+1 and up, for x of 0..128.
const auto kAbove = [] {
    std::array<NumberMask, 129> t{};
    for (int x = 0; x < 128; ++x) t[static_cast<std::size_t>(x)] = ~NumberMask{0} << x;
    return t;
}();
NumberMask above(int x) { return kAbove[static_cast<std::size_t>(x)]; }

// C(n, j) for the subset counts of prefixes.
constexpr auto kChoose = [] {
    std::array<std::array<int, kMaxKeySize>, kMaxSetSize + 1> t{};
    for (int n = 0; n <= kMaxSetSize; ++n)
        for (int j = 0; j < kMaxKeySize; ++j) t[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)] = static_cast<int>(binomial(n, j));
    return t;
}();
int smallChoose(int n, int j) { return kChoose[static_cast<std::size_t>(n)][static_cast<std::size_t>(j)]; }
constexpr std::size_t kMostSubsets = 70;  // C(8, 4)

// Depth-first walk over ascending prefixes. For a prefix P, allowed holds the numbers z above
// max(P) such that no stored combination lies inside P + z. It narrows for a child P + x by
// the completions of every prefix row T + x, T a (m-2)-subset of P; the rows are addressed by
// partial lexicographic ranks kept per subset size and extended by one number per level.
// A child is tried only while enough allowed numbers lie above it to complete the set.
class Walk {
public:
    Walk(const AppearedSet& appeared, int setSize, const SetVisitor& visit)
        : set_(appeared), ranks_(appeared.ranks()), m_(appeared.keySize()), k_(setSize), visit_(visit) {}

    bool run() {
        const int n = ranks_.range();
        if (k_ < 1 || k_ > n) return true;
        NumberMask allowed = ~above(n);
        if (m_ == 1) allowed &= ~set_.completions(0, 0);  // single numbers never drawn
        if (m_ >= 2) partials_[0][0] = ranks_.tail(m_ - 1, 1);
        return descend(0, allowed);
    }

private:
    bool descend(int depth, NumberMask allowed) {
        const int need = k_ - depth;  // numbers still to add
        if (need == 1) return emitLeaves(allowed);
        const int rows = m_ >= 2 ? smallChoose(depth, m_ - 2) : 0;
        const std::int64_t* rowPartials = m_ >= 2 ? partials_[static_cast<std::size_t>(m_ - 2)].data() : nullptr;
        const int after = need - 1;  // numbers still to add after x
        // next & (next - 1) is zero when one number is left: as dead as none if two are needed.
        const NumberMask spare = after >= 2 ? 1 : 0;
        for (NumberMask firsts = withoutHighest(allowed, after); firsts; firsts &= firsts - 1) {
            const int x = lowestNumber(firsts);
            NumberMask next = allowed & above(x);
            const std::int64_t rowOffset = ranks_.tail(1, x);
            for (int t = 0; t < rows && (next & (next - spare)); ++t)
                next &= ~set_.completions(rowPartials[t] - rowOffset, x);
            if (!holdsAtLeast(next, after)) continue;
            chosen_[static_cast<std::size_t>(depth)] = x;
            extendPartials(depth, x);
            if (!descend(depth + 1, next)) return false;
        }
        return true;
    }

    bool emitLeaves(NumberMask allowed) {
        for (; allowed; allowed &= allowed - 1) {
            chosen_[static_cast<std::size_t>(k_ - 1)] = lowestNumber(allowed);
            if (!visit_(chosen_.data())) return false;
        }
        return true;
    }

    // The subsets of P + x of each size j are those of P followed by those holding x: the
    // latter are appended behind the former, so the parent's entries stay in place.
    void extendPartials(int depth, int x) {
        for (int j = m_ - 2; j >= 1; --j) {
            std::int64_t* into = partials_[static_cast<std::size_t>(j)].data() + smallChoose(depth, j);
            const std::int64_t* from = partials_[static_cast<std::size_t>(j - 1)].data();
            const int add = smallChoose(depth, j - 1);
            // x takes the place of the j-th number, and the next one starts above it.
            const std::int64_t step = ranks_.tail(m_ - j - 1, x + 1) - ranks_.tail(m_ - j, x);
            for (int i = 0; i < add; ++i) into[i] = from[i] + step;
        }
    }

    const AppearedSet& set_;
    const LexRanks& ranks_;
    const int m_;
    const int k_;
    const SetVisitor& visit_;
    std::array<Number, kMaxSetSize> chosen_{};
    // [j]: partial ranks of the j-subsets of P, j up to m - 2
    std::array<std::array<std::int64_t, kMostSubsets>, kMaxKeySize - 1> partials_{};
};

}  // namespace

AppearedSet collectAppeared(const ExhaustiveKind& kind, const DrawLineList& lines) {
    AppearedSet appeared(kind.range, kind.keySize);
    for (const auto& line : lines) {
        if (kind.reader == LineReader::numberSequence) {
            appeared.insertCombinationsOf(parseLineForPairs(line));
        } else {
            const NumberSet numbers = parseLine(line);
            appeared.insertCombinationsOf(std::vector<Number>(numbers.begin(), numbers.end()));
        }
    }
    return appeared;
}

bool forEachNeverAppeared(const AppearedSet& appeared, int setSize, const SetVisitor& visit) {
    assert(setSize >= appeared.keySize() && setSize <= kMaxSetSize && appeared.keySize() <= kMaxKeySize);
    return Walk(appeared, setSize, visit).run();
}

FindAllResult findAllNeverAppeared(const ExhaustiveKind& kind, const DrawLineList& lines, std::size_t rowCap) {
    FindAllResult result;
    const int k = kind.setSize;
    forEachNeverAppeared(collectAppeared(kind, lines), k, [&](const Number* set) {
        if (result.rows.size() == rowCap) {
            result.cut = true;
            return false;
        }
        result.rows.emplace_back(set, set + k);
        return true;
    });
    return result;
}

std::vector<Number> findFirstNeverAppeared(const ExhaustiveKind& kind, const DrawLineList& lines) {
    std::vector<Number> first;
    forEachNeverAppeared(collectAppeared(kind, lines), kind.setSize, [&](const Number* set) {
        first.assign(set, set + kind.setSize);
        return false;
    });
    return first;
}
