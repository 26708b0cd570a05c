// A broken expectation of a fuzz target is told on stderr and ends the process with abort(),
// which the fuzzer and the replay driver both report as a fault of the input that ran.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

inline void check(bool holds, const char* what) {
    if (!holds) fail(what);
}
