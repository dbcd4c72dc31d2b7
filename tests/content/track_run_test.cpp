#include "gameplay/obstacles/breakables.h"
#include "gameplay/rails/player_physic_handler.h"
#include "support/run_scene.h"

namespace test {
namespace {

/// A 160 m road 10 m wide with a raised track 2 m right of the middle from 20 to 80 m, a gem of 4 on its top and a
/// gem of 1 on the road below it.
content::LevelFile RailLevel() {
    content::LevelFile file{.name = "rails", .startNumber = 10, .width = 10, .road = StraightRoad(160)};
    file.things = {{.kind = "gem", .at = 60, .side = 4.5f, .amount = 1}};
    file.rails = {{.from = 20, .to = 80, .side = 2, .things = {{.kind = "gem", .at = 30, .amount = 4}}}};
    return file;
}

/// Puts the ball `side` metres right of the middle, as a steady finger would.
void HoldAt(const RunScene& scene, float side) {
    gameplay::PlayerManager& ball = scene.Ball();
    ball.Object().SetLocalPosition({side, 0, 0});
    ball.playerController->SetCurrentPos({side, 0, 0});
}

struct RailCase {
    const char* name;
    float side;
    float steerAt;  ///< Metres along the road where a drag to the right starts; 0 for none.
    int number;     ///< Past the track: which gem it met.
};

class RailRunTest : public EngineTest, public testing::WithParamInterface<RailCase> {};

TEST_P(RailRunTest, WhateverRidesOrLeavesTheRailsLandsOnTheRoadAndIsGivenBackToItAtTheExit) {
    const RailCase& c = GetParam();
    RunScene scene = RunScene::Build(RailLevel());
    Step();
    HoldAt(scene, c.side);
    auto* physics = gameplay::PlayerPhysicHandler::Instance();
    ASSERT_TRUE(physics);
    bool rode = false;
    physics->OnPhysicModeChanged.Subscribe(this, [&](bool on) { rode = rode || on; });
    scene.Play();
    GameObject& ball = scene.Ball().Object();
    float lowest = 1e9f;
    bool steered = false;
    const bool through = StepUntil(
        [&] {
            const Vec3 at = ball.Position();
            lowest = std::min(lowest, at.y);
            if (c.steerAt > 0 && !steered && at.z > c.steerAt) {
                physics->RightApplyForce(20);  // a brisk drag: about 6 m/s
                steered = true;
            }
            return at.z > 100;
        },
        20);
    ASSERT_TRUE(through);
    EXPECT_TRUE(rode);
    EXPECT_FALSE(physics->InPhysicMode());
    EXPECT_GT(lowest, -0.3f);  // never through the road
    EXPECT_NEAR(ball.LocalPosition().y, 0, 1e-4);
    EXPECT_LE(std::abs(ball.LocalPosition().x), scene.Ball().playerController->XBound() + 1e-4);
    EXPECT_EQ(scene.Ball().NumberLevel(), c.number);
}

INSTANTIATE_TEST_SUITE_P(Sides, RailRunTest,
                         testing::Values(RailCase{"OnTheTrack", 2, 0, 14}, RailCase{"BesideIt", -2, 0, 10},
                                         RailCase{"SteeredOff", 2, 40, 11}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A road that climbs 12 m while it bends 40 m to one side, with a track 3 m high along its middle from 30 to 130 m.
std::vector<Vec3> SlopedCurve(float turn) {
    return {{0, 0, 0}, {0, 0, 30}, {8 * turn, 4, 70}, {22 * turn, 9, 110}, {40 * turn, 12, 150}, {52 * turn, 12, 200}};
}

struct StrayCase {
    const char* name;
    std::vector<Vec3> road;
    float side;     ///< Where the ball starts.
    float steerAt;  ///< Metres along the road where a drag starts.
    float drag;     ///< Its swipe distance, negative to the left.
    float stopAt;   ///< Metres along the road where the finger rests again.
};

class StrayRailTest : public EngineTest, public testing::WithParamInterface<StrayCase> {};

TEST_P(StrayRailTest, ABallThatStraysFromTheTrackStaysOnTheRoadAndKeepsRolling) {
    const StrayCase& c = GetParam();
    content::LevelFile file{.name = "stray", .startNumber = 10, .width = 10, .road = c.road};
    file.rails = {{.from = 30, .to = 130, .side = 0, .height = 3}};
    RunScene scene = RunScene::Build(file);
    Step();
    HoldAt(scene, c.side);
    auto* physics = gameplay::PlayerPhysicHandler::Instance();
    ASSERT_TRUE(physics);
    scene.Play();
    const GameObject& ball = scene.Ball().Object();
    const Spline& road = *physics->Follower()->spline;
    float lowest = 1e9f;
    bool steered = false;
    const bool through = StepUntil(
        [&] {
            const double percent = road.Project(ball.Position());
            const SplineSample under = road.Evaluate(percent);
            lowest = std::min(lowest, glm::dot(ball.Position() - under.position, under.up));
            const double metres = road.Length() * percent;
            if (!steered && metres > c.steerAt) {
                steered = true;
                if (c.drag > 0)
                    physics->RightApplyForce(c.drag);
                else
                    physics->LeftApplyForce(-c.drag);
            }
            if (steered && metres > c.stopAt) physics->StopLeftRightMovement();
            return metres > 150;
        },
        20);
    EXPECT_TRUE(through) << "stuck on the stretch";
    EXPECT_GT(lowest, -0.3f) << "below the road";
    EXPECT_FALSE(physics->InPhysicMode());
}

INSTANTIATE_TEST_SUITE_P(Strays, StrayRailTest,
                         testing::Values(StrayCase{"HardDragOffASlopedCurve", SlopedCurve(1), 0, 90, 60, 1e9f},
                                         StrayCase{"HardDragOffTheOtherCurve", SlopedCurve(-1), 0, 90, -60, 1e9f},
                                         StrayCase{"SteeredUnderTheTrack", StraightRoad(200), 2.5f, 50, -10, 63}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CrashCase {
    const char* name;
    float railsFrom;  ///< Metres where a track beside the barrier starts, so that the ball rides as a body; 0: none.
    float side;       ///< The ball's, held still; the barrier's middle is 2 m left and it is 2.2 m across.
    int number;       ///< Past the barrier, from 30.
};

class BarrierCrashTest : public EngineTest, public testing::WithParamInterface<CrashCase> {};

TEST_P(BarrierCrashTest, ACrashThrowsTheBallBackAndAGrazingOneKnocksItClear) {
    const CrashCase& c = GetParam();
    content::LevelFile file{.name = "barrier", .startNumber = 30, .width = 10, .road = StraightRoad(200)};
    file.things = {{.kind = "barrier", .at = 70, .side = -2}};
    if (c.railsFrom > 0) file.rails = {{.from = c.railsFrom, .to = 130, .side = 2.5f}};
    RunScene scene = RunScene::Build(file);
    Step();
    HoldAt(scene, c.side);
    scene.Play();
    const GameObject& ball = scene.Ball().Object();
    float furthest = 0;
    float thrownBack = 0;
    float lowest = 1e9f;
    const bool ended = StepUntil(
        [&] {
            lowest = std::min(lowest, ball.Position().y);
            furthest = std::max(furthest, ball.Position().z);
            thrownBack = std::max(thrownBack, furthest - ball.Position().z);
            return ball.Position().z > 150 || scene.Ball().IsDead();
        },
        30);
    ASSERT_TRUE(ended);
    EXPECT_GT(thrownBack, 2) << "a crash throws the ball back along the road";
    EXPECT_GT(lowest, -0.3f) << "thrown back through the road";
    EXPECT_EQ(scene.Ball().NumberLevel(), c.number);
}

// Struck square, a still ball meets the barrier until it is spent; grazing it, once. At the foot of a track the ball
// turns into a body as it strikes, and each throw carries it back off the track's stretch.
INSTANTIATE_TEST_SUITE_P(Hits, BarrierCrashTest,
                         testing::Values(CrashCase{"SquareOnTheRoad", 0, -2, 0},
                                         CrashCase{"SquareBesideATrack", 30, -2, 0},
                                         CrashCase{"SquareAtTheFootOfATrack", 71, -2, 0},
                                         CrashCase{"GrazingOnTheRoad", 0, -0.5f, 27},
                                         CrashCase{"GrazingBesideATrack", 30, -0.5f, 27}),
                         [](const auto& info) { return std::string(info.param.name); });

using TrackRunTest = EngineTest;

TEST_F(TrackRunTest, TheBallShattersGlassAndBurstsAWallWithoutLosingANumber) {
    content::LevelFile file{.name = "panes", .startNumber = 10, .road = StraightRoad(120)};
    file.things = {{.kind = "glass", .at = 20}, {.kind = "breakable_wall", .at = 40}};
    RunScene scene = RunScene::Build(file);
    Step();
    scene.Play();
    ASSERT_TRUE(StepUntil([&] { return scene.Ball().Object().Position().z > 50; }, 10));
    int broken = 0;
    for (auto* pane : FindAllInScene<gameplay::BreakableController>()) broken += pane->onePiece->IsActiveSelf() ? 0 : 1;
    EXPECT_EQ(broken, 2);
    EXPECT_EQ(scene.Ball().NumberLevel(), 10);
}

}  // namespace
}  // namespace test
