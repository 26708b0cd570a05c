/*
 * Checks the record types: which constructors sort their arguments ascending and which keep them
 * in order, and that operator< compares stored numbers lexicographically as signed values, so
 * std::set uses them as keys. It also checks that result records default to all zero.
 */
#include "records.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using A2 = std::array<Number, 2>;
using A3 = std::array<Number, 3>;
using A4 = std::array<Number, 4>;
using A5 = std::array<Number, 5>;

TEST(Records, SortingConstructorsStoreAscending) {
    EXPECT_EQ(Pair(7, 3).numbers(), (A2{3, 7}));
    EXPECT_EQ(Pairg(7, 3).numbers(), (A2{3, 7}));
    EXPECT_EQ(Pair(5, 5).numbers(), (A2{5, 5}));
    EXPECT_EQ(Triplea(9, 1, 5).numbers(), (A3{1, 5, 9}));
    EXPECT_EQ(Triple(3, -2, 1).numbers(), (A3{-2, 1, 3}));
    EXPECT_EQ(Fourb(2, 2, 1, 1).numbers(), (A4{1, 1, 2, 2}));
    EXPECT_EQ(Quint(5, 4, 3, 2, 1).numbers(), (A5{1, 2, 3, 4, 5}));
    EXPECT_EQ(Five7(80, 1, 40, 2, 39).numbers(), (A5{1, 2, 39, 40, 80}));
}

TEST(Records, OrderKeepingRecordsStoreArgumentOrder) {
    EXPECT_EQ(Pair2(7, 3).numbers(), (A2{7, 3}));
    EXPECT_EQ(TripleE(3, 2, 1).numbers(), (A3{3, 2, 1}));
    // Pair2 keeps argument order, so (7, 3) is a different key from (3, 7), while sorted Pair
    // treats them as one.
    std::set<Pair2> keys{Pair2(3, 7)};
    EXPECT_EQ(keys.count(Pair2(7, 3)), 0u);
    std::set<Pair> sorted{Pair(3, 7)};
    EXPECT_EQ(sorted.count(Pair(7, 3)), 1u);
}

TEST(Records, LessThanIsLexicographicAndSigned) {
    EXPECT_TRUE(Triplea(1, 2, 3) < Triplea(1, 2, 4));
    EXPECT_FALSE(Triplea(1, 2, 4) < Triplea(1, 2, 3));
    EXPECT_TRUE(TripleE(1, 9, 9) < TripleE(2, 0, 0));
    EXPECT_TRUE(Pair2(-1, 5) < Pair2(0, 1));
    // Neither Quad is less than the other, so a std::set would treat them as one key.
    EXPECT_FALSE(Quad(1, 2, 3, 4) < Quad(4, 3, 2, 1));
    EXPECT_FALSE(Quad(4, 3, 2, 1) < Quad(1, 2, 3, 4));
}

TEST(Records, InsertingTheSameCombinationTwiceKeepsOneKey) {
    std::set<Fiveb> keys;
    keys.insert(Fiveb(1, 2, 3, 4, 5));
    // Both orders store 1..5, so the second insert finds the existing key.
    keys.insert(Fiveb(5, 4, 3, 2, 1));
    EXPECT_EQ(keys.size(), 1u);
}

TEST(Records, ResultRecordsDefaultToAllZero) {
    TripleC c;
    TripleD d;
    QuadrupleD q;
    QuintupleD f;
    EXPECT_EQ(c.first | c.second | c.third, 0);
    EXPECT_EQ(d.first | d.second | d.third, 0);
    EXPECT_EQ(q.first | q.second | q.third | q.fourth, 0);
    EXPECT_EQ(f.first | f.second | f.third | f.fourth | f.fifth, 0);
    // second keeps the 5; a sorting constructor would have moved it to third.
    TripleD kept(0, 5, 0);
    EXPECT_EQ(kept.second, 5);
    const Pair2 none(0, 0);
    EXPECT_EQ(none.numbers(), (A2{0, 0}));
}

}  // namespace
