#include "exhaustive_searches.h"

namespace {

CombinationList allOf(const ExhaustiveKind& kind, const DrawLineList& lines) {
    return findAllNeverAppeared(kind, lines).rows;
}

// The first passing set as a result record, or the record's none value.
template <class Record, class None>
Record firstAs(const ExhaustiveKind& kind, const DrawLineList& lines, None none) {
    const std::vector<Number> s = findFirstNeverAppeared(kind, lines);
    if (s.empty()) return none;
    if constexpr (std::is_same_v<Record, Number>) return s[0];
    else if constexpr (std::is_same_v<Record, Pair2>) return Pair2(s[0], s[1]);
    else if constexpr (std::is_same_v<Record, TripleC> || std::is_same_v<Record, TripleD>) return Record(s[0], s[1], s[2]);
    else if constexpr (std::is_same_v<Record, QuadrupleD>) return Record(s[0], s[1], s[2], s[3]);
    else return Record(s[0], s[1], s[2], s[3], s[4]);
}

}  // namespace

std::vector<Number> findNeverAppearedPair(const DrawLineList& lines) {
    return findFirstNeverAppeared(kinds::pair80, lines);
}
TripleC findNeverAppearedTripleFromPairs(const DrawLineList& lines) {
    return firstAs<TripleC>(kinds::tripleFromPairs80, lines, TripleC());
}
CombinationList findAllNeverAppearedQuads3from4InFlight(const DrawLineList& lines) {
    return allOf(kinds::quads3from4, lines);
}
CombinationList findAllNeverAppearedQuad4from4InFlight(const DrawLineList& lines) {
    return allOf(kinds::quad4from4, lines);
}
CombinationList findAllNeverAppearedQuintuple3from5AnyOrder(const DrawLineList& lines) {
    return allOf(kinds::quintuple3from5, lines);
}
CombinationList findAllNeverAppearedQuint4from5InFlight(const DrawLineList& lines) {
    return allOf(kinds::quint4from5, lines);
}
CombinationList findAllNeverAppearedSextuple4from6InFlight(const DrawLineList& lines) {
    return allOf(kinds::sextuple4from6, lines);
}
CombinationList findAllNeverAppearedSextuple5from6InFlight(const DrawLineList& lines) {
    return allOf(kinds::sextuple5from6, lines);
}
CombinationList findAllNeverAppearedSevens5from7(const DrawLineList& lines) {
    return allOf(kinds::sevens5from7, lines);
}
CombinationList findAllNeverAppearedOcts5from8InFlight(const DrawLineList& lines) {
    return allOf(kinds::octs5from8, lines);
}

Number findNeverAppearedSingle_1_42(const DrawLineList& lines) {
    return firstAs<Number>(kinds::single42, lines, 0);
}
CombinationList findAllNeverAppearedPairs_1_42(const DrawLineList& lines) {
    return allOf(kinds::pairs42, lines);
}
CombinationList findAllNeverAppearedTriple2from3AnyOrder42_pairg(const DrawLineList& lines) {
    return allOf(kinds::triple2from3_42, lines);
}
CombinationList findAllNeverAppearedQuad3from4AnyOrder42_tripleg(const DrawLineList& lines) {
    return allOf(kinds::quad3from4_42, lines);
}
CombinationList findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg(const DrawLineList& lines) {
    return allOf(kinds::quintuple3from5_42, lines);
}

Number findNeverAppearedSingle_1_49(const DrawLineList& lines) {
    return firstAs<Number>(kinds::single49, lines, 0);
}
Pair2 findNeverAppearedPair_1_49(const DrawLineList& lines) {
    return firstAs<Pair2>(kinds::pair49, lines, Pair2(0, 0));
}
TripleD findNeverAppearedTripleFromPairs_1_49(const DrawLineList& lines) {
    return firstAs<TripleD>(kinds::tripleFromPairs49, lines, TripleD());
}
CombinationList findAllNeverAppearedTriple_1_49(const DrawLineList& lines) {
    return allOf(kinds::triple49, lines);
}
QuadrupleD findNeverAppearedQuadrupleFromTriples_1_49(const DrawLineList& lines) {
    return firstAs<QuadrupleD>(kinds::quadrupleFromTriples49, lines, QuadrupleD());
}
QuintupleD findNeverAppearedQuintupleFromTriples_1_49(const DrawLineList& lines) {
    return firstAs<QuintupleD>(kinds::quintupleFromTriples49, lines, QuintupleD());
}
