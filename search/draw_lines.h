#pragma once
// A draw line is one draw's numbers as text, separated by commas only. Every search
// receives the loaded draws as a DrawLineList and reads each line exactly once.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

using Number = std::int32_t;
using DrawLineList = std::vector<std::string>;
using NumberSet = std::set<Number>;
using NumberSequence = std::vector<Number>;

// Every number the line's pieces yield, ascending, each once.
NumberSet parseLine(const std::string& line);

// The number of each piece in piece order, repeats kept.
NumberSequence parseLineForPairs(const std::string& line);
