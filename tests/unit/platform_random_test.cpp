/*
 * Checks the game's own generator. After GameSrand(1), GameRand must match the Windows C library
 * rand; the same seed must replay the same sequence, and another seed must differ. Values must
 * stay within 0 to GAME_RAND_MAX and come near both ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/random.h"

namespace {

// Each call advances the generator state that all tests share, so each test seeds it first.
std::vector<int> Draw(int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(GameRand());
    return values;
}

// The first values the Windows C library's rand gives after srand(1).
TEST(GameRand, FollowsTheWindowsGeneratorFromSeedOne) {
    GameSrand(1);
    EXPECT_EQ(Draw(5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(GameRand, RepeatsTheSequenceForTheSameSeed) {
    GameSrand(20240611);
    const std::vector<int> first = Draw(100);
    GameSrand(20240611);
    EXPECT_EQ(Draw(100), first);
    GameSrand(7);
    EXPECT_NE(Draw(100), first);
}

TEST(GameRand, StaysInsideItsRangeAndReachesBothEnds) {
    GameSrand(3);
    int lowest = GAME_RAND_MAX;
    int highest = 0;
    for (int value : Draw(20000)) {
        ASSERT_GE(value, 0);
        ASSERT_LE(value, GAME_RAND_MAX);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 100);
    EXPECT_GT(highest, GAME_RAND_MAX - 100);
}

} // namespace
