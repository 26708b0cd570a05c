/*
 * Gives each game's exhaustive search a one-line body that runs the m-of-k engine with its kind
 * from kinds. Find-all searches hand back only the rows, limited to the default cap. First-hit
 * searches turn the first passing set into the declared record or return the given none value.
 */
#include "exhaustive_searches.h"

namespace {

CombinationList allOf(const ExhaustiveKind& kind, const DrawLineList& lines) {
    // Taking only rows leaves out the cut flag; calling findAllNeverAppeared with the public kind
    // is the way to learn whether the list was cut.
    return findAllNeverAppeared(kind, lines).rows;
}

// The first passing set as a result record, or the record's none value.
template <class Record, class None>
Record firstAs(const ExhaustiveKind& kind, const DrawLineList& lines, None none) {
    // s holds kind.setSize ascending numbers, and only the first ones the record takes are read,
    // so a kind's set size has to reach the record's arity; single42, with set size 1, gives s[0].
    const std::vector<Number> s = findFirstNeverAppeared(kind, lines);
    // An empty list means no set of the range passed, and none is returned as the caller built it.
    if (s.empty()) return none;
    if constexpr (std::is_same_v<Record, Number>) return s[0];
    else if constexpr (std::is_same_v<Record, Pair2>) return Pair2(s[0], s[1]);
    else if constexpr (std::is_same_v<Record, TripleC> || std::is_same_v<Record, TripleD>) return Record(s[0], s[1], s[2]);
    else if constexpr (std::is_same_v<Record, QuadrupleD>) return Record(s[0], s[1], s[2], s[3]);
    else return Record(s[0], s[1], s[2], s[3], s[4]);
}

}  // namespace

// One row per search: its name, its kind and, for a first-hit search, its result and none value.
#define FIND_ALL(name, kind) \
    CombinationList name(const DrawLineList& lines) { return allOf(kinds::kind, lines); }
// Record is named explicitly because none, such as 0 for Number, is deduced as its own type.
#define FIND_FIRST(name, kind, Record, none) \
    Record name(const DrawLineList& lines) { return firstAs<Record>(kinds::kind, lines, none); }

// Returns the list itself, two ascending numbers of 1..80 or empty, and no record is built.
std::vector<Number> findNeverAppearedPair(const DrawLineList& lines) {
    return findFirstNeverAppeared(kinds::pair80, lines);
}
// Keyed by pairs with a set size of 3: the first triple of 1..80 none of whose pairs shared a
// line.
FIND_FIRST(findNeverAppearedTripleFromPairs, tripleFromPairs80, TripleC, TripleC())
FIND_ALL(findAllNeverAppearedQuads3from4InFlight, quads3from4)
FIND_ALL(findAllNeverAppearedQuad4from4InFlight, quad4from4)
FIND_ALL(findAllNeverAppearedQuintuple3from5AnyOrder, quintuple3from5)
FIND_ALL(findAllNeverAppearedQuint4from5InFlight, quint4from5)
FIND_ALL(findAllNeverAppearedSextuple4from6InFlight, sextuple4from6)
FIND_ALL(findAllNeverAppearedSextuple5from6InFlight, sextuple5from6)
FIND_ALL(findAllNeverAppearedSevens5from7, sevens5from7)
FIND_ALL(findAllNeverAppearedOcts5from8InFlight, octs5from8)

FIND_FIRST(findNeverAppearedSingle_1_42, single42, Number, 0)
FIND_ALL(findAllNeverAppearedPairs_1_42, pairs42)
FIND_ALL(findAllNeverAppearedTriple2from3AnyOrder42_pairg, triple2from3_42)
FIND_ALL(findAllNeverAppearedQuad3from4AnyOrder42_tripleg, quad3from4_42)
FIND_ALL(findAllNeverAppearedQuintuple3from5AnyOrder42_tripleg, quintuple3from5_42)

FIND_FIRST(findNeverAppearedSingle_1_49, single49, Number, 0)
FIND_FIRST(findNeverAppearedPair_1_49, pair49, Pair2, Pair2(0, 0))
FIND_FIRST(findNeverAppearedTripleFromPairs_1_49, tripleFromPairs49, TripleD, TripleD())
FIND_ALL(findAllNeverAppearedTriple_1_49, triple49)
FIND_FIRST(findNeverAppearedQuadrupleFromTriples_1_49, quadrupleFromTriples49, QuadrupleD, QuadrupleD())
FIND_FIRST(findNeverAppearedQuintupleFromTriples_1_49, quintupleFromTriples49, QuintupleD, QuintupleD())

#undef FIND_ALL
#undef FIND_FIRST
