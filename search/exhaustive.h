#pragma once
// The exhaustive m-of-k search: the k-sets of 1..N none of whose m-subsets occurred together
// in one draw line, visited in lexicographic order.

#include <cstddef>
#include <functional>
#include <vector>

#include "appeared_set.h"
#include "draw_lines.h"
#include "records.h"

// How a search reads its lines. Reading positions (repeats kept) gives the same appeared
// combinations as reading the number set: a pair of one number twice matches no candidate.
enum class LineReader { numberSet, numberSequence };

struct ExhaustiveKind {
    int range;    // N: candidates are drawn from 1..N
    int setSize;  // k
    int keySize;  // m: no m numbers of a candidate may have occurred together
    LineReader reader;
};

// The kind whose appeared combinations are keyed by Key: its arity is m.
template <class Key>
constexpr ExhaustiveKind exhaustiveKind(int range, int setSize, LineReader reader = LineReader::numberSet) {
    return {range, setSize, static_cast<int>(std::tuple_size<decltype(keyNumbers(std::declval<Key>()))>::value),
            reader};
}

// Every keySize-combination of every line, each line read once by the kind's reader.
AppearedSet collectAppeared(const ExhaustiveKind& kind, const DrawLineList& lines);

constexpr int kMaxSetSize = 8;  // the largest k any search uses

// Receives each passing set, ascending, setSize numbers; returns false to stop the search.
using SetVisitor = std::function<bool(const Number* set)>;

// How the walk counts the bits of a word: with the processor's instruction where it has one,
// or by arithmetic that any x86-64 processor runs. Both give the same sets in the same order.
enum class BitCounting { fastest, baseline };

// Calls visit for every setSize-set of 1..range that contains no stored combination, in
// lexicographic order, each once. If visit always returns true it is called once per passing
// set; the search stops at the first false. Returns false when it was stopped.
// Prefixes that already hold a stored combination are never extended, which is what keeps the
// work near the number of surviving prefixes rather than C(N, k).
bool forEachNeverAppeared(const AppearedSet& appeared, int setSize, const SetVisitor& visit,
                          BitCounting counting = BitCounting::fastest);

// A find-all result is cut at this many rows so that no input can exhaust memory; every
// documented example (the largest is all 1,581,580 sets of four of 1..80) comes back whole.
constexpr std::size_t kFindAllRowCap = 2'000'000;

struct FindAllResult {
    CombinationList rows;
    bool cut = false;  // more sets passed than rowCap
};

FindAllResult findAllNeverAppeared(const ExhaustiveKind& kind, const DrawLineList& lines,
                                   std::size_t rowCap = kFindAllRowCap);

// The first passing set in lexicographic order, or the empty list.
std::vector<Number> findFirstNeverAppeared(const ExhaustiveKind& kind, const DrawLineList& lines);
