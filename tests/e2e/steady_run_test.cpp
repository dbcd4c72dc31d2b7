#include "playtest/level_run.h"
#include "support/engine_test.h"

#include <fmt/format.h>

namespace test {
namespace {

using playtest::LevelRun;
using playtest::Outcome;
using playtest::Steering;

class SteadyRunTest : public testing::Test {
protected:
    playtest::LevelResult Play(LevelRun run) {
        return playtest::PlayLevel(run, folder.path / fmt::format("data{}", ++_runs));
    }

    TemporaryFolder folder;

private:
    int _runs = 0;
};

// A level whose lanes are close calls (gems coming into view beside a big enemy, a raised track): the same steering
// must make the same choices at every frame rate, not pick another lane because a thing came into view a frame early.
TEST_F(SteadyRunTest, TheAutopilotPlaysALevelAlikeAtEveryFrameRate) {
    const playtest::LevelResult reference = Play({.level = 10, .framesPerSecond = 60});
    ASSERT_EQ(reference.outcome, Outcome::Won);
    for (const int fps : {30, 144}) {
        const playtest::LevelResult result = Play({.level = 10, .framesPerSecond = fps});
        EXPECT_EQ(result.outcome, Outcome::Won) << fps << " fps";
        EXPECT_NEAR(result.bonusNumber, reference.bonusNumber, reference.bonusNumber / 10.0) << fps << " fps";
        EXPECT_NEAR(result.coins, reference.coins, reference.coins / 10.0) << fps << " fps";
        EXPECT_EQ(result.errors, 0);
    }
}

// Random steering knocks the ball into an enemy at the foot of a raised track: the crash throws it back, off the
// track's stretch, and the floor there must still hold it.
TEST_F(SteadyRunTest, ACrashAtTheFootOfARaisedTrackLandsOnTheFloor) {
    const playtest::LevelResult result = Play({.level = 28, .steering = Steering::Random, .seed = 1});
    EXPECT_THAT((std::vector{Outcome::Won, Outcome::Failed}), testing::Contains(result.outcome))
        << playtest::OutcomeName(result.outcome);
    EXPECT_EQ(result.errors, 0);
}

}  // namespace
}  // namespace test
