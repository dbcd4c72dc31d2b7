#include "engine/scene/frame_loop.h"
#include "engine/scene/world.h"
#include "framework/state/game_state.h"
#include "support/allocations.h"
#include "support/driver_test.h"

#include <vector>

namespace test {
namespace {

using SteadyGameFrameTest = DriverTest;

/// The frames of a run down the road's middle in which the world's objects stayed as they were, and of those the
/// ones that allocated.
struct SteadyFrames {
    int count = 0;
    std::vector<int> allocating;
};

SteadyFrames RollDownTheMiddle(int frames) {
    SteadyFrames steady;
    const auto* state = framework::GameStateHandler::Instance();
    for (int frame = 0; frame < frames && state->CurrentState() == framework::GameState::InGame; ++frame) {
        const auto objects = engine::World::Get().ObjectCount();
        const auto before = Allocations::Count();
        // Straight into the loop: the driver's own commands build their answers on the heap.
        engine::FrameLoop::RunFrame(1.0 / 60);
        const auto made = Allocations::Count() - before;
        if (engine::World::Get().ObjectCount() != objects) continue;
        ++steady.count;
        if (made > 0) steady.allocating.push_back(frame);
    }
    return steady;
}

TEST_F(SteadyGameFrameTest, AFrameOnTheRoadInWhichNothingSpawnsAllocatesNothing) {
    if (!Allocations::AreCounted()) GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    auto driver = Start();
    StepToFirstTouch(*driver);
    Run(*driver, "down 270 670");
    // Past the start's one-off loads: the ads' first requests go out in the first seconds.
    Run(*driver, "step 180");
    ASSERT_EQ(driver->State()["game_state"], "InGame");
    const SteadyFrames steady = RollDownTheMiddle(600);
    EXPECT_GT(steady.count, 100) << "most frames of the road spawn nothing";
    EXPECT_THAT(steady.allocating, testing::IsEmpty());
    Run(*driver, "quit");
}

}  // namespace
}  // namespace test
