#include "playtest/level_run.h"
#include "support/engine_test.h"

namespace test {
namespace {

using playtest::LevelRun;
using playtest::Outcome;
using playtest::Steering;

/// A slice of the campaign tool's check, one run to a test since the game's state is process-wide: the whole
/// campaign is `campaign` with its steerings, frame rates and bonus variants.
struct ProofCase {
    const char* name;
    LevelRun run;
    std::vector<Outcome> allowed;
};

class RunProofTest : public testing::TestWithParam<ProofCase> {
protected:
    TemporaryFolder folder;
};

TEST_P(RunProofTest, TheRunEndsAsItsSteeringDeserves) {
    const ProofCase& proof = GetParam();
    const playtest::LevelResult result = playtest::PlayLevel(proof.run, folder.path / "data");
    EXPECT_THAT(proof.allowed, testing::Contains(result.outcome)) << playtest::OutcomeName(result.outcome);
    EXPECT_EQ(result.errors, 0);
    if (result.outcome == Outcome::Won) {
        EXPECT_GT(result.bonusNumber, 0) << "a win passes through the bonus stage";
        EXPECT_LE(result.seconds, 45) << "a run lasts well under a minute";
    }
}

const std::vector<Outcome> WinOnly{Outcome::Won};
const std::vector<Outcome> FailOnly{Outcome::Failed};
const std::vector<Outcome> WinOrFail{Outcome::Won, Outcome::Failed};

INSTANTIATE_TEST_SUITE_P(
    Campaign, RunProofTest,
    testing::Values(
        // The raised track, the pads, and the plain bonus variant at the other frame rates.
        ProofCase{"AutopilotRidesTheRails", {.level = 10}, WinOnly},
        ProofCase{"AutopilotAt30Fps", {.level = 6, .framesPerSecond = 30}, WinOnly},
        ProofCase{"AutopilotAt144Fps", {.level = 13, .framesPerSecond = 144}, WinOnly},
        ProofCase{
            "AutopilotInThePlainBonus", {.level = 9, .remoteValues = {{"v1_bonus_type_switch", "true"}}}, WinOnly},
        // Obstacles in the middle of the road: a ball that is never steered loses.
        ProofCase{"StillFingerLosesAmongSpikes", {.level = 7, .steering = Steering::Middle}, FailOnly},
        ProofCase{"StillFingerLosesAmongSmashers", {.level = 13, .steering = Steering::Middle}, FailOnly},
        // Whatever the finger does, the run ends: no ball is left stuck or falling.
        ProofCase{"RandomSteeringEndsOnTheRails", {.level = 10, .steering = Steering::Random, .seed = 3}, WinOrFail},
        ProofCase{"RandomSteeringEndsInTheMix", {.level = 16, .steering = Steering::Random, .seed = 5}, WinOrFail}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace test
