/*
 * Steps simulated frames and checks that followers carry their objects along a spline at a set
 * speed in metres a second, and that positioners hold an object at a distance or share. The
 * helpers build a spline and a follower on separate objects; the tests then step time and compare
 * percent, position and events with distances worked out by hand. Positioners are checked without
 * stepping, since setting or rebuilding them places the object at once.
 */
#include "engine/spline/spline_follower.h"
#include "engine/spline/spline_positioner.h"
#include "support/engine_test.h"

namespace test {
namespace {

// With two points on a line along z and linear type, a place is simply start.z plus percent times
// length, so the tests can compare positions exactly.
Spline& Straight(float length, Vec3 start = {0, 0, 0}) {
    auto& spline = GameObject::Create("road").Add<Spline>();
    spline.SetType(SplineType::Linear);
    spline.SetPoints({{.position = start}, {.position = start + Vec3(0, 0, length)}});
    return spline;
}

Spline& Bend() {
    auto& spline = GameObject::Create("bend").Add<Spline>();
    spline.SetPoints({{.position = {0, 0, 0}}, {.position = {4, 0, 10}}, {.position = {12, 0, 14}}});
    return spline;
}

SplineFollower& Follower(Spline& spline, float speed) {
    auto& follower = GameObject::Create("ball").Add<SplineFollower>();
    follower.SetSpline(spline);
    follower.followSpeed = speed;
    return follower;
}

using FollowerTest = EngineTest;

class FollowerEndTest : public EngineTest, public testing::WithParamInterface<int> {};

// Ten metres at 4 m/s take 2.5 s. The event may come no earlier, and at most one frame later, at
// each of the frame rates. The 1e-6 allows for rounding in the summed frame times.
TEST_P(FollowerEndTest, ReachesTheEndOnceAtTheRightTimeAndStaysThere) {
    framesPerSecond = GetParam();
    SplineFollower& follower = Follower(Straight(10), 4);
    std::vector<double> ends;
    const double start = Time::Now();
    follower.OnEndReached.Subscribe(this, [&](double percent) {
        ends.push_back(Time::Now() - start);
        EXPECT_EQ(percent, 1);
    });
    StepSeconds(4);
    // One entry after 4 s means the 1.5 s spent standing at the end raised no further events. It
    // asserts because ends[0] is read next.
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GE(ends[0], 2.5 - 1e-6);
    EXPECT_LT(ends[0], 2.5 + 1.0 / framesPerSecond + 1e-6);
    EXPECT_EQ(follower.Object().Position(), Vec3(0, 0, 10));

    // Put back and sent again, it arrives again; sent the other way, it reports the start instead.
    follower.SetPercent(0.5);
    // The remaining 5 m take 1.25 s, so 2 s are enough for exactly one more arrival.
    StepSeconds(2);
    EXPECT_EQ(ends.size(), 2u);
    int beginnings = 0;
    follower.OnBeginningReached.Subscribe(this, [&](double) { ++beginnings; });
    follower.direction = SplineDirection::Backward;
    StepSeconds(4);
    EXPECT_EQ(beginnings, 1);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_EQ(follower.Percent(), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, FollowerEndTest, testing::Values(20, 30, 60, 144));

// The road's 5 m take 0.5 s, and the other 0.5 s bring the follower 5 m along the bonus spline,
// which starts at z = 5. The tolerance leaves room for the frame of the switch.
TEST_F(FollowerTest, EndHandlerMayPutTheFollowerOnTheNextSpline) {
    Spline& road = Straight(5);
    Spline& bonus = Straight(20, {0, 0, 5});
    SplineFollower& follower = Follower(road, 10);
    follower.OnEndReached.Subscribe(this, [&](double) {
        // The subscription stays on the follower when its spline changes, so without this check
        // the end of the bonus spline would send it back to that spline's start.
        if (follower.spline.Get() != &road) return;
        follower.SetSpline(bonus);
        follower.SetPercent(0);
    });
    StepSeconds(1);
    EXPECT_EQ(follower.spline.Get(), &bonus);
    EXPECT_NEAR(follower.Object().Position().z, 5 + 5, 0.2f);
}

TEST_F(FollowerTest, CarriesItsObjectWithOffsetAndTurnAfterTheUpdatesSetItsSpeed) {
    Spline& bend = Bend();
    SplineFollower& follower = Follower(bend, 0);
    follower.motionOffset = {1, 0.5f};
    follower.rotationOffset = {0, 30, 0};
    struct Throttle : Component {
        SplineFollower* follower = nullptr;
        // The follower starts at speed 0. Were it moved before this update ran, its first frame
        // would be lost and 50 frames would cover 49 * 0.12 = 5.88 m instead of 6.
        void OnUpdate() override { follower->followSpeed = 6; }
    };
    follower.Object().Add<Throttle>().follower = &follower;
    framesPerSecond = 50;
    Step(50);
    EXPECT_NEAR(follower.Percent() * bend.Length(), 6, 1e-3);
    const SplineSample sample = bend.Evaluate(follower.Percent());
    EXPECT_LT(glm::distance(follower.Object().Position(), sample.position + sample.right + sample.up * 0.5f), 1e-4f);
    const Quat expected = sample.Rotation() * Euler({0, 30, 0});
    // A quaternion and its negative are the same turn, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(follower.Object().Rotation(), expected)), 1, 1e-5f);

    // The throttle goes on writing a speed of 6, so ten more frames would add 1.2 m if the flag
    // were ignored.
    follower.follow = false;
    Step(10);
    EXPECT_NEAR(follower.Percent() * bend.Length(), 6, 1e-3);
}

TEST_F(FollowerTest, LoopGoesRoundAndReportsEachLap) {
    SplineFollower& follower = Follower(Straight(10), 10);
    follower.wrap = SplineWrap::Loop;
    int laps = 0;
    follower.OnEndReached.Subscribe(this, [&](double) { ++laps; });
    framesPerSecond = 50;
    // 25 metres on a 10 metre spline: two full laps and half of a third.
    StepSeconds(2.5);
    EXPECT_EQ(laps, 2);
    EXPECT_NEAR(follower.Percent(), 0.5, 1e-3);
}

TEST_F(FollowerTest, PositionerHoldsItsDistanceOrItsShareWhenTheSplineGrows) {
    Spline& road = Straight(10);
    auto& byDistance = GameObject::Create("sign").Add<SplinePositioner>();
    byDistance.spline = &road;
    byDistance.SetDistance(3);
    auto& byPercent = GameObject::Create("gate").Add<SplinePositioner>();
    byPercent.spline = &road;
    byPercent.motionOffset = {-2, 1};
    byPercent.SetPercent(0.5);
    EXPECT_EQ(byDistance.Object().Position(), Vec3(0, 0, 3));
    EXPECT_NEAR(byDistance.Percent(), 0.3, 1e-9);
    EXPECT_EQ(byPercent.Object().Position(), Vec3(-2, 1, 5));

    // The road grows from 10 to 20 metres. The sign stays at 3 m, so its percent halves to 0.15;
    // the gate stays at 0.5, so its distance doubles to 10 m.
    road.SetPoint(1, {.position = {0, 0, 20}});
    byDistance.Rebuild();
    byPercent.Rebuild();
    EXPECT_EQ(byDistance.Object().Position(), Vec3(0, 0, 3));
    EXPECT_NEAR(byDistance.Percent(), 0.15, 1e-9);
    EXPECT_EQ(byPercent.Object().Position(), Vec3(-2, 1, 10));
    EXPECT_NEAR(byPercent.Distance(), 10, 1e-9);
}

TEST_F(FollowerTest, PositionerByDistanceOnACurveSitsThatFarAlong) {
    Spline& bend = Bend();
    auto& positioner = GameObject::Create("wall").Add<SplinePositioner>();
    positioner.spline = &bend;
    positioner.SetDistance(7.5);
    // Measures the curve back from the percent the positioner chose, so a percent taken per point
    // instead of per metre would fail on this uneven bend.
    EXPECT_NEAR(bend.Length(0, positioner.Percent()), 7.5, 1e-6);
    EXPECT_LT(glm::distance(positioner.Object().Position(), bend.EvaluatePosition(7.5 / bend.Length())), 1e-5f);
    EXPECT_LT(glm::distance(positioner.Object().Forward(), bend.Evaluate(positioner.Percent()).forward), 1e-5f);
}

}  // namespace
}  // namespace test
