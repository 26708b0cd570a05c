#include "random_source.h"

#include <cstdint>

namespace {
// Unsigned, so the update wraps modulo 2^32 as the generator's definition wants.
std::uint32_t state = 1;
}  // namespace

int nextRandom() {
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFFu);
}

void resetRandomSourceForTests() { state = 1; }
