#pragma once
// The exhaustive searches behind the search buttons of the three games. Each is one kind of
// the m-of-k search (its range, set size and key) in first-hit or find-all mode; the kinds are
// public so that a caller can stream a search or learn that its rows were cut.

#include <utility>

#include "exhaustive.h"

namespace kinds {
// Multi Multi, 1..80
constexpr auto pair80 = exhaustiveKind<Pair>(80, 2, LineReader::numberSequence);
constexpr auto tripleFromPairs80 = exhaustiveKind<std::pair<Number, Number>>(80, 3);
constexpr auto quads3from4 = exhaustiveKind<Triplea>(80, 4);
constexpr auto quad4from4 = exhaustiveKind<Quad>(80, 4);
constexpr auto quintuple3from5 = exhaustiveKind<Tripleb>(80, 5);
constexpr auto quint4from5 = exhaustiveKind<Fourb>(80, 5);
constexpr auto sextuple4from6 = exhaustiveKind<Quadb>(80, 6);
constexpr auto sextuple5from6 = exhaustiveKind<Fiveb>(80, 6);
constexpr auto sevens5from7 = exhaustiveKind<Five7>(80, 7);
constexpr auto octs5from8 = exhaustiveKind<Five>(80, 8);
// Mini Lotto, 1..42
constexpr auto single42 = exhaustiveKind<Number>(42, 1);
constexpr auto pairs42 = exhaustiveKind<Pair>(42, 2, LineReader::numberSequence);
constexpr auto triple2from3_42 = exhaustiveKind<Pairg>(42, 3);
constexpr auto quad3from4_42 = exhaustiveKind<Tripleg>(42, 4);
constexpr auto quintuple3from5_42 = exhaustiveKind<Tripleg>(42, 5);
// Lotto, 1..49
constexpr auto single49 = exhaustiveKind<Number>(49, 1);
constexpr auto pair49 = exhaustiveKind<Pair2>(49, 2);
constexpr auto tripleFromPairs49 = exhaustiveKind<std::pair<Number, Number>>(49, 3);
constexpr auto triple49 = exhaustiveKind<TripleE>(49, 3);
constexpr auto quadrupleFromTriples49 = exhaustiveKind<std::array<Number, 3>>(49, 4);
constexpr auto quintupleFromTriples49 = exhaustiveKind<std::array<Number, 3>>(49, 5);
}  // namespace kinds

// Multi Multi. First-hit searches return their none value (empty list, all-zero record)
// when every candidate holds a combination that occurred.
std::vector<Number> findNeverAppearedPair(const DrawLineList& lines);
TripleC findNeverAppearedTripleFromPairs(const DrawLineList& lines);
CombinationList findAllNeverAppearedQuads3from4InFlight(const DrawLineList& lines);
CombinationList findAllNeverAppearedQuad4from4InFlight(const DrawLineList& lines);
CombinationList findAllNeverAppearedQuintuple3from5AnyOrder(const DrawLineList& lines);
CombinationList findAllNeverAppearedQuint4from5InFlight(const DrawLineList& lines);
CombinationList findAllNeverAppearedSextuple4from6InFlight(const DrawLineList& lines);
CombinationList findAllNeverAppearedSextuple5from6InFlight(const DrawLineList& lines);
CombinationList findAllNeverAppearedSevens5from7(const DrawLineList& lines);
CombinationList findAllNeverAppearedOcts5from8InFlight(const DrawLineList& lines);

// Mini Lotto
Number findNeverAppearedSingle_1_42(const DrawLineList& lines);
CombinationList findAllNeverAppearedPairs_1_42(const DrawLineList& lines);
CombinationList findAllNeverAppearedTriple2from3AnyOrder42_pairg(const DrawLineList& lines);
CombinationList findAllNeverAppearedQuad3from4AnyOrder42_tripleg(const DrawLineList& lines);
CombinationList findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg(const DrawLineList& lines);

// Lotto
Number findNeverAppearedSingle_1_49(const DrawLineList& lines);
Pair2 findNeverAppearedPair_1_49(const DrawLineList& lines);
TripleD findNeverAppearedTripleFromPairs_1_49(const DrawLineList& lines);
CombinationList findAllNeverAppearedTriple_1_49(const DrawLineList& lines);
QuadrupleD findNeverAppearedQuadrupleFromTriples_1_49(const DrawLineList& lines);
QuintupleD findNeverAppearedQuintupleFromTriples_1_49(const DrawLineList& lines);
