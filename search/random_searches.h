#pragma once
// Random searches over 1..80 that test shuffled candidates against the appeared combinations
// of the draws: one triple that never occurred together, and ten five-number sets that never
// occurred as a whole. Each candidate is the first numbers of a fresh shuffle of 1..80, which
// takes 79 values of the random source.

#include <cstddef>
#include <vector>

#include "draw_lines.h"
#include "records.h"

// Candidates drawn at most per call. On the benchmark machine a candidate costs about 0.23 us
// for a triple and 0.38 us for five numbers, so a search that cannot succeed gives up in about
// 0.7 s (every triple occurred, as in any 1,000 or more real draws) and 0.75 s (every five-number
// set but one occurred). With a single triple left unseen, 3,000,000 candidates miss it with a
// chance of e^-36. The largest window the command reads (1,000,000 characters, about 17,000
// draws of 20) leaves some 440 five-number sets unseen, 37 expected hits within 2,000,000
// candidates, so ten are found; with only a few sets left the search returns the few it meets.
constexpr std::size_t kTripleAttempts = 3'000'000;
constexpr std::size_t kQuintAttempts = 2'000'000;

// Three ascending numbers of 1..80 that no draw line holds together, from the first candidate
// that passes; empty when kTripleAttempts candidates all failed.
std::vector<Number> findNeverAppearedTripleInFlight(const DrawLineList& lines);

// Five distinct numbers of 1..80, ascending: the first five of a shuffle.
std::vector<Number> randomQuint5from80();

// Up to ten different five-number sets that no draw line holds, in order of discovery; fewer,
// or none, only when kQuintAttempts candidates have been drawn first.
CombinationList findTenNeverAppearedQuint5from80(const DrawLineList& lines);

namespace random_detail {
// The searches above with the bound on their candidates given, also telling how many they drew.
std::vector<Number> findNeverAppearedTriple(const DrawLineList& lines, std::size_t attempts, std::size_t& drawn);
CombinationList findTenNeverAppearedQuints(const DrawLineList& lines, std::size_t attempts, std::size_t& drawn);
}  // namespace random_detail
