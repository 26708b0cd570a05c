#pragma once
// The one random sequence that all random searches draw from, in the order of their calls:
// the linear congruential generator of the Windows C runtime's rand() (state × 214013 +
// 2531011 modulo 2^32, value = bits 16 to 30 of the state), started at state 1 and never
// reseeded. Carrying it in the program instead of calling the runtime makes every build on
// every platform repeat the same picks.

constexpr int kRandomMax = 32767;

// The next value of the sequence, 0 to kRandomMax.
int nextRandom();

// Puts the sequence back to its start so that a test can replay it; the program never calls it.
void resetRandomSourceForTests();
