/*
 * Tests a bag of indices that is drawn without replacement: each index has a count, a draw uses
 * one up, and weights only steer the order. Plain and weighted draws share the same counts. The
 * tests cover full cycles, weights that run dry, items taken and returned by hand, and indices
 * outside the bag. Fixed seeds keep the draws repeatable where a Random is passed in.
 */
#include "framework/spawning/spawn_rate.h"
#include "support/engine_test.h"

#include <map>

namespace test {
namespace {

using framework::SpawnRate;

TEST(SpawnRateTest, EachCycleDrawsEveryIndexExactlyItsCountThenRefills) {
    Random random(7);
    SpawnRate rate({5, 6, 8, 10}, random);
    // No share is reported unless one index holds everything, as whole-number division gives: 5 /
    // 29 is 0, while 4 / 4 in the last test is 1.
    EXPECT_EQ(rate.GetConstructRatio(), (std::vector<float>{0, 0, 0, 0}));
    for (int pass = 0; pass < 5; ++pass) {
        std::map<int, int> drawn;
        // The counts add up to 5 + 6 + 8 + 10 = 29, so one pass empties the bag exactly. The
        // refill comes with the last draw, as index 3 is back at 10 straight after the loop.
        for (int i = 0; i < 29; ++i) {
            if (i == 2) {
                ++drawn[rate.Get()];
            } else {
                rate.SetNewRatio({0, 3, 45, 0});
                ++drawn[rate.GetWithRatio()];
            }
        }
        EXPECT_EQ(drawn, (std::map<int, int>{{0, 5}, {1, 6}, {2, 8}, {3, 10}})) << "pass " << pass;
        EXPECT_EQ(rate.CountLeft(3), 10);
    }
}

TEST(SpawnRateTest, WeightedDrawKeepsToWeightedIndicesUntilTheyRunOut) {
    Random random(3);
    SpawnRate rate({2, 2, 2, 2}, random);
    std::vector<int> weights{0, 3, 45, 0};
    std::vector<int> order;
    order.reserve(4);
    // Indices 1 and 2 hold 2 + 2 = 4 items, so four draws use up all that the weights favour.
    for (int i = 0; i < 4; ++i) order.push_back(rate.Get(weights));
    for (int index : order) EXPECT_TRUE(index == 1 || index == 2);
    EXPECT_EQ(weights, (std::vector<int>{0, 3, 45, 0}));
    // Only indices 0 and 3 still have items and both weigh zero. The call writes to the caller's
    // vector and raises those two weights to 2 so that something can be drawn.
    rate.Get(weights);
    EXPECT_EQ(weights, (std::vector<int>{2, 3, 45, 2}));
}

TEST(SpawnRateTest, AnEmptyOrExhaustedIndexIsNeverDrawn) {
    // Weights that cover only an exhausted index, a zero total and a bag emptied by hand: every case must still
    // hand out an index that has items.
    Random random(11);
    SpawnRate rate({1, 3}, random);
    int taken = 0;
    // Asks for 5 where only 1 is left: the call succeeds and reports the 1 it really took.
    ASSERT_TRUE(rate.TryGetSpecificCount(0, 5, taken));
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(rate.CountLeft(0), 0);
    for (int i = 0; i < 3; ++i) {
        std::vector<int> onlyFirst{9};
        EXPECT_EQ(rate.Get(onlyFirst), 1);
    }
    EXPECT_EQ(rate.CountLeft(0), 0);
    // Three draws and one item taken by hand leave the bag empty, and it does not refill at this
    // point. The item given back next is therefore the only one Get can return.
    EXPECT_EQ(rate.CountLeft(1), 0);
    EXPECT_TRUE(rate.TryGiveBack(0, 1));
    EXPECT_EQ(rate.CountLeft(0), 1);
    EXPECT_EQ(rate.Get(), 0);

    SpawnRate none({0, 0}, random);
    EXPECT_EQ(none.GetConstructRatio(), (std::vector<float>{0, 0}));
    EXPECT_EQ(none.Get(), 0);
}

TEST(SpawnRateTest, IndicesOutsideTheBagAreRefused) {
    SpawnRate rate({1, 3});
    int taken = 4;
    EXPECT_FALSE(rate.TryGetSpecificCount(2, 1, taken));
    // A refused request also resets the output, which held 4 before the call.
    EXPECT_EQ(taken, 0);
    EXPECT_FALSE(rate.TryGiveBack(-1, 1));
    EXPECT_EQ(rate.CountLeft(0), 1);
    EXPECT_EQ(rate.CountLeft(1), 3);
}

TEST(SpawnRateTest, OneIndexHoldingTheWholeBagHasARatioOfOne) {
    EXPECT_EQ(SpawnRate({0, 4}).GetConstructRatio(), (std::vector<float>{0, 1}));
}

}  // namespace
}  // namespace test
