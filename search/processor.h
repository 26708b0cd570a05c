#pragma once
// What the processor offers beyond baseline x86-64. The Windows program targets the baseline,
// so code built for more runs only where this says the processor has it.

// True when the processor counts the bits of a word in one instruction (popcnt), as nearly
// every x86-64 processor since 2008 does.
bool hasBitCountInstruction();
