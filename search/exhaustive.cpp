#include "exhaustive.h"

#include <cassert>

namespace {

int lowestNumber(NumberMask m) {
    const auto low = static_cast<std::uint64_t>(m);
    return low ? __builtin_ctzll(low) + 1 : __builtin_ctzll(static_cast<std::uint64_t>(m >> 64)) + 65;
}

int countNumbers(NumberMask m) {
    return __builtin_popcountll(static_cast<std::uint64_t>(m)) + __builtin_popcountll(static_cast<std::uint64_t>(m >> 64));
}

NumberMask above(int x) { return x >= 128 ? 0 : ~NumberMask{0} << x; }  // numbers x+1 and up

// Depth-first walk over ascending prefixes. For a prefix P, allowed holds the numbers z above
// max(P) such that no stored combination lies inside P + z. It narrows for a child P + x by
// the completions of every prefix row T + x, T a (m-2)-subset of P; the rows are addressed by
// partial lexicographic ranks kept per subset size and extended by one number per level.
class Walk {
public:
    Walk(const AppearedSet& appeared, int setSize, const SetVisitor& visit)
        : set_(appeared),
          ranks_(appeared.ranks()),
          m_(appeared.keySize()),
          k_(setSize),
          visit_(visit),
          chosen_(static_cast<std::size_t>(setSize)),
          partials_(static_cast<std::size_t>(std::max(m_ - 1, 0))) {
        for (int j = 0; j + 1 < m_; ++j) partials_[static_cast<std::size_t>(j)].resize(binomial(k_, j));
    }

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
        const std::size_t need = static_cast<std::size_t>(k_ - depth);  // numbers still to add
        if (need == 1) return emitLeaves(allowed);
        const int rows = m_ >= 2 ? static_cast<int>(binomial(depth, m_ - 2)) : 0;
        const std::int64_t* rowPartials = m_ >= 2 ? partials_[static_cast<std::size_t>(m_ - 2)].data() : nullptr;
        for (NumberMask rest = allowed; rest; rest &= rest - 1) {
            const int x = lowestNumber(rest);
            NumberMask next = allowed & above(x);
            for (int t = 0; t < rows && next; ++t)
                next &= ~set_.completions(rowPartials[t] - ranks_.tail(1, x), x);
            if (static_cast<std::size_t>(countNumbers(next)) < need - 1) continue;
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
            auto& into = partials_[static_cast<std::size_t>(j)];
            const auto& from = partials_[static_cast<std::size_t>(j - 1)];
            const std::size_t have = binomial(depth, j);
            const std::size_t add = binomial(depth, j - 1);
            for (std::size_t i = 0; i < add; ++i)
                into[have + i] = from[i] - ranks_.tail(m_ - j, x) + ranks_.tail(m_ - j - 1, x + 1);
        }
    }

    const AppearedSet& set_;
    const LexRanks& ranks_;
    const int m_;
    const int k_;
    const SetVisitor& visit_;
    std::vector<Number> chosen_;
    std::vector<std::vector<std::int64_t>> partials_;  // [j]: partial ranks of the j-subsets of P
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
    assert(setSize >= appeared.keySize());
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
