/*
 * Checks nextRandom against reference::Generator. After a reset the values must match fixed
 * starting numbers, follow the formula step by step within 0..kRandomMax, and replay exactly after
 * each reset.
 */
#include "random_source.h"

#include <gtest/gtest.h>

#include <vector>

#include "random_reference.h"

namespace {

std::vector<int> take(int n) {
    std::vector<int> values;
    for (int i = 0; i < n; ++i) values.push_back(nextRandom());
    return values;
}

TEST(RandomSource, StartsWithTheGeneratorsFirstValues) {
    resetRandomSourceForTests();
    // Fixed values pin the starting state without relying on the reference generator.
    EXPECT_EQ(take(10), (std::vector<int>{41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464}));
}

TEST(RandomSource, FollowsTheFormulaAndStaysInRange) {
    resetRandomSourceForTests();
    reference::Generator g;
    for (int i = 0; i < 100'000; ++i) {
        const int v = nextRandom();
        ASSERT_EQ(v, g.next()) << "value " << i;
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRandomMax);
    }
}

TEST(RandomSource, ResetReplaysTheSequence) {
    resetRandomSourceForTests();
    const std::vector<int> first = take(100);
    const std::vector<int> next = take(100);
    // The two blocks differ, so the equality below comes from the reset and not from a repeating
    // output.
    EXPECT_NE(first, next);
    resetRandomSourceForTests();
    EXPECT_EQ(take(100), first);
}

}  // namespace
