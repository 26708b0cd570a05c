// The walk for processors with the bit-count instruction; this file alone is compiled with it.
// Only the walk's own code counts bits, so nothing else compiled here differs from the copies
// the rest of the program has.

#include "exhaustive_walk.h"

namespace {

struct CountByInstruction {
    static int of(std::uint64_t w) { return __builtin_popcountll(w); }
};

}  // namespace

bool walk_detail::walkWithBitCountInstruction(const AppearedSet& appeared, int setSize, const SetVisitor& visit) {
    return walkNeverAppeared<CountByInstruction>(appeared, setSize, visit);
}
