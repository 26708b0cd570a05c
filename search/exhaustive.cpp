/*
 * Fills an appeared set from the draw lines with the kind's reader, then walks the sets that avoid
 * it, counting bits with the processor's instruction when one is present and asked for, else by
 * arithmetic. The find-all and first-hit searches are visitors that stop the walk by returning
 * false.
 */
#include "exhaustive.h"

#include <cassert>

#include "exhaustive_walk.h"
#include "processor.h"

namespace {

// Counts as the processor's instruction does, in a dozen plain operations.
struct CountByArithmetic {
    static int of(std::uint64_t w) {
        // Counts in bit pairs, then nibbles, then bytes, and the multiply gathers the eight byte
        // counts in the top byte; 0xFF gives 0xAA, 0x44, 0x08, then 8.
        w -= (w >> 1) & 0x5555555555555555u;
        w = (w & 0x3333333333333333u) + ((w >> 2) & 0x3333333333333333u);
        w = (w + (w >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>((w * 0x0101010101010101u) >> 56);
    }
};

}  // namespace

AppearedSet collectAppeared(const ExhaustiveKind& kind, const DrawLineList& lines) {
    AppearedSet appeared(kind.range, kind.keySize);
    for (const auto& line : lines) {
        // Repeats and numbers outside the range are dropped by insertCombinationsOf, so either
        // reader stores the same combinations.
        if (kind.reader == LineReader::numberSequence) {
            appeared.insertCombinationsOf(parseLineForPairs(line));
        } else {
            const NumberSet numbers = parseLine(line);
            appeared.insertCombinationsOf(std::vector<Number>(numbers.begin(), numbers.end()));
        }
    }
    return appeared;
}

bool forEachNeverAppeared(const AppearedSet& appeared, int setSize, const SetVisitor& visit, BitCounting counting) {
    assert(setSize >= appeared.keySize() && setSize <= kMaxSetSize && appeared.keySize() <= kMaxKeySize);
    if (counting == BitCounting::fastest && hasBitCountInstruction())
        return walk_detail::walkWithBitCountInstruction(appeared, setSize, visit);
    return walk_detail::walkNeverAppeared<CountByArithmetic>(appeared, setSize, visit);
}

FindAllResult findAllNeverAppeared(const ExhaustiveKind& kind, const DrawLineList& lines, std::size_t rowCap) {
    FindAllResult result;
    const int k = kind.setSize;
    forEachNeverAppeared(collectAppeared(kind, lines), k, [&](const Number* set) {
        // The check comes before storing, so at most rowCap rows are kept, and cut is set only
        // when one more set passes.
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
    // Returning false ends the walk at the first passing set; first stays empty when none passes.
    forEachNeverAppeared(collectAppeared(kind, lines), kind.setSize, [&](const Number* set) {
        first.assign(set, set + kind.setSize);
        return false;
    });
    return first;
}
