#pragma once
// What every benchmark section shares: the real draw histories, a clock, a heap meter, and
// a registry so that each section file adds itself to the one benchmark binary.

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

#include "draw_lines.h"

// The numbers part of every line of one of the shipped history files ("multi-multi.txt").
DrawLineList loadDraws(const std::string& fileName);
// The newest n draws (the last n lines), or all when fewer exist.
DrawLineList lastDraws(const DrawLineList& draws, std::size_t n);

struct Measurement {
    double seconds = 0;
    std::size_t peakHeapBytes = 0;  // highest heap use above the level at the start
};

// Runs f once, timing it and metering the heap it takes at its peak.
Measurement measure(const std::function<void()>& f);

double megabytes(std::size_t bytes);

struct BenchSection {
    BenchSection(const char* name, void (*run)());
};
