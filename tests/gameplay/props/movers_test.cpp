/*
 * Runs small scene components frame by frame and checks where they leave their objects: a scaler
 * driven by curves, a mover along waypoints, a mover between two heights and a creator that picks
 * a spawn point. The cases set the component's fields inside World::Build, then step time and
 * sample transforms. The creator is the exception, as its result is read straight after Build.
 */
#include "gameplay/props/followers.h"
#include "gameplay/props/movers.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace gameplay;

using MoversTest = EngineTest;

TEST_F(MoversTest, ScalerRestartsEachAxisOnItsOwnCurvesLength) {
    Scaler* scaler = nullptr;
    World::Get().Build([&] {
        scaler = &GameObject::Create("pulse").Add<Scaler>();
        scaler->curveX = Curve{{0, 1}, {1, 2}};
        scaler->curveY = Curve{{0, 1}, {2, 3}};
    });
    std::vector<double> restartsX, restartsY;
    Vec3 last = scaler->Object().LocalScale();
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Step();
        const Vec3 now = scaler->Object().LocalScale();
        // Between restarts a scale rises by small steps, so a fall of more than 0.5 in one frame
        // marks a restart: x drops from about 2 to 1, y from about 3 to 1.
        if (now.x < last.x - 0.5f) restartsX.push_back(Time::Now());
        if (now.y < last.y - 0.5f) restartsY.push_back(Time::Now());
        last = now;
    }
    // A restart drops the part of a frame that ran past the end, so a period may grow by a frame.
    constexpr double Frame = 1.0 / 60;
    ASSERT_GE(restartsX.size(), 4u);
    ASSERT_GE(restartsY.size(), 2u);
    for (std::size_t i = 1; i < restartsX.size(); ++i) EXPECT_NEAR(restartsX[i] - restartsX[i - 1], 1, 2 * Frame);
    for (std::size_t i = 1; i < restartsY.size(); ++i) EXPECT_NEAR(restartsY[i] - restartsY[i - 1], 2, 2 * Frame);
}

TEST_F(MoversTest, MoverWithOneWaypointReachesItAndStaysThereSpinning) {
    GameObject* spinner = nullptr;
    World::Get().Build([&] {
        GameObject& waypoint = GameObject::Create("waypoint", nullptr);
        waypoint.SetPosition({0, 0, 3});
        spinner = &GameObject::Create("spinner");
        spinner->Add<MoverAndRotator>().transforms = {waypoint};
    });
    StepSeconds(2);
    EXPECT_NEAR(glm::distance(spinner->Position(), Vec3(0, 0, 3)), 0, 1e-4);
    const Quat before = spinner->Rotation();
    StepSeconds(0.1);
    EXPECT_NEAR(glm::distance(spinner->Position(), Vec3(0, 0, 3)), 0, 1e-4);
    // q and -q are the same rotation, hence the abs. A dot below 0.9999 means a turn of more than
    // about 1.6 degrees within the 0.1 s.
    EXPECT_LT(std::abs(glm::dot(before, spinner->Rotation())), 0.9999f);
}

TEST_F(MoversTest, UpDownMoverTravelsBetweenTheHeightsAndSettlesWhenTheyMatch) {
    struct Case {
        float up, down;
    };
    for (const Case c : {Case{2, 0}, Case{1, 1}}) {
        GameObject* mover = nullptr;
        World::Get().Build([&] {
            mover = &GameObject::Create("mover");
            mover->SetLocalPosition({4, -1, 5});
            auto& upDown = mover->Add<UpDownMover>();
            upDown.upPoint = GameObject::Create("up", nullptr).SetLocalPosition({0, c.up, 0});
            upDown.downPoint = GameObject::Create("down", nullptr).SetLocalPosition({0, c.down, 0});
            upDown.speed = 4;
        });
        // The mover starts at y -1, below both points, so it gets a second to come into range
        // before the extremes are sampled.
        StepSeconds(1);
        float lowest = 99, highest = -99;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            lowest = std::min(lowest, mover->LocalPosition().y);
            highest = std::max(highest, mover->LocalPosition().y);
        }
        EXPECT_NEAR(highest, c.up, UpDownMover::ArrivalDistance + 1e-3f);
        EXPECT_NEAR(lowest, c.down, UpDownMover::ArrivalDistance + 1e-3f);
        // The two points sit at x 0 and z 0, so an unchanged 4 and 5 show that just their heights
        // are used.
        EXPECT_FLOAT_EQ(mover->LocalPosition().x, 4);
        EXPECT_FLOAT_EQ(mover->LocalPosition().z, 5);
        mover->Destroy();
        Step();
    }
}

TEST_F(MoversTest, RandomCreatorPutsOneCopyUnderOneOfItsPointsAndNoneWithoutPoints) {
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    World::Get().Build([&] {
        first = &GameObject::Create("a");
        second = &GameObject::Create("b");
        auto& creator = GameObject::Create("creator").Add<RandomCreator>();
        creator.blueprint = [](GameObject& root) -> GameObject& { return root; };
        creator.pointList = {*first, *second};
        // pointList stays empty here, so a call of this blueprint is itself the failure.
        GameObject::Create("empty").Add<RandomCreator>().blueprint = [](GameObject& root) -> GameObject& {
            ADD_FAILURE() << "made without a point";
            return root;
        };
    });
    // No step runs before this, so the copy has to exist when Build returns, yet be made after the
    // callback has filled in pointList.
    EXPECT_EQ(first->Children().size() + second->Children().size(), 1u);
}

}  // namespace
}  // namespace test
