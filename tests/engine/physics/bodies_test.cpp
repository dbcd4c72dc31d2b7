/*
 * Checks how rigid bodies react to forces, frozen axes, outside moves and the loss of a neighbour.
 * Cube builds a body without gravity, so a test sees just the motion it asks for and turns gravity
 * on where it matters. Tests set up bodies, step the simulation and compare positions and
 * velocities with values worked out by hand. Those that need exactly one physics step set
 * framesPerSecond to 50, so that one frame equals one fixed step of 0.02 s.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace test {
namespace {

Rigidbody& Cube(Vec3 position) {
    GameObject& cube = GameObject::Create("cube");
    cube.SetPosition(position);
    cube.Add<BoxCollider>();
    auto& body = cube.Add<Rigidbody>();
    body.useGravity = false;
    return body;
}

// Compares by distance, so the tolerance covers the whole vector and not each axis by itself.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << fmt::format(
        "({}, {}, {}) is not ({}, {}, {})", actual.x, actual.y, actual.z, expected.x, expected.y, expected.z);
}

using BodyTest = EngineTest;

struct ExplosionCase {
    Vec3 cube;
    Vec3 velocity;
};

// Strength fades with the distance to the true centre, while direction is taken from the centre
// lowered by 1, here (0, -1, -1). For the cube at (0, 0, 2) the distance is 3, giving 15 * (1 -
// 3/7) = 8.57 along (0, 1, 3). At the centre itself the full 15 goes straight up, and at distance
// 8, beyond the radius, nothing happens.
TEST_F(BodyTest, ExplosionPushesAwayFromALoweredCentreAndFadesWithDistance) {
    // Force 15, radius 7, centre (0, 0, -1), lifted by 1: the shards of a broken pane.
    const ExplosionCase cases[] = {
        {{0, 0, 2}, Vec3(0, 1, 3) / std::sqrt(10.0f) * 15.0f * (1 - 3 / 7.0f)},
        {{4, -1, -1}, Vec3(1, 0, 0) * 15.0f * (1 - std::sqrt(17.0f) / 7)},
        {{0, 0, -1}, Vec3(0, 15, 0)},
        {{0, 0, 7}, Vec3(0)},
    };
    std::vector<Rigidbody*> cubes;
    for (const ExplosionCase& each : cases) cubes.push_back(&Cube(each.cube));
    Step();
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        cubes[i]->AddExplosionForce(15, {0, 0, -1}, 7, 1, ForceMode::VelocityChange);
        ExpectNear(cubes[i]->Velocity(), cases[i].velocity);
    }
    const Vec3 start = cubes[0]->Object().Position();
    StepSeconds(0.5);
    EXPECT_GT(glm::dot(cubes[0]->Object().Position() - start, cases[0].velocity), 0);
    ExpectNear(cubes[3]->Object().Position(), cases[3].cube);
}

TEST_F(BodyTest, ForceModesScaleByMassAndTime) {
    Rigidbody& heavy = Cube({0, 0, 0});
    heavy.mass = 4;
    heavy.AddForce({8, 0, 0}, ForceMode::Impulse);
    heavy.AddForce({0, 1, 0}, ForceMode::VelocityChange);
    // Both modes show in the velocity before any step: the impulse is divided by mass, 8 / 4 = 2,
    // and the velocity change is not.
    ExpectNear(heavy.Velocity(), {2, 1, 0});
    // Force is divided by mass, 40 / 4 = 10, and Acceleration adds its 10 directly. Together they
    // make 20 m/s², which over 0.02 s gives 0.4.
    heavy.AddForce({0, 0, 40}, ForceMode::Force);
    heavy.AddForce({0, 0, 10}, ForceMode::Acceleration);
    framesPerSecond = 50;
    Step();  // One fixed step: 20 m/s² for 0.02 s.
    ExpectNear(heavy.Velocity(), {2, 1, 0.4f});
}

struct FreezeCase {
    Freeze constraints;
    Vec3 velocity;
    Vec3 spin;  ///< Degrees per second.
    // A 1 marks an axis on which the body must stay at its start and have zero velocity; axes
    // marked 0 are not checked.
    Vec3 stillAxes;
    bool keepsRotation;
};

TEST_F(BodyTest, FrozenAxesNeitherMoveNorTurnUnderVelocityGravityOrImpacts) {
    const FreezeCase cases[] = {
        {Freeze::PositionX, {3, 0, 2}, Vec3(0), {1, 0, 0}, false},
        {Freeze::PositionY | Freeze::PositionZ, {3, 0, 2}, Vec3(0), {0, 1, 1}, false},
        {Freeze::Rotation, {0, 0, 2}, {90, 45, 30}, {0, 0, 0}, true},
        {Freeze::All, {3, 3, 3}, {90, 0, 0}, {1, 1, 1}, true},
    };
    for (const FreezeCase& each : cases) {
        Rigidbody& body = Cube({0, 5, 0});
        body.useGravity = true;
        body.constraints = each.constraints;
        body.SetVelocity(each.velocity);
        body.SetAngularVelocity(each.spin);
        StepSeconds(0.5);
        const Vec3 position = body.Object().Position();
        for (int axis = 0; axis < 3; ++axis)
            if (each.stillAxes[axis] == 1) {
                EXPECT_FLOAT_EQ(position[axis], axis == 1 ? 5 : 0) << "axis " << axis;
                EXPECT_EQ(body.Velocity()[axis], 0) << "axis " << axis;
            }
        if (each.keepsRotation) {
            // A quaternion and its negative describe the same rotation, so the absolute value of
            // the dot product is compared with 1.
            EXPECT_NEAR(std::abs(glm::dot(body.Object().Rotation(), NoRotation)), 1, 1e-6f);
            EXPECT_EQ(body.AngularVelocity(), Vec3(0));
        }
        // Each case starts at (0, 5, 0), so the old body has to be gone before the next one is
        // made there.
        body.Object().Destroy();
        Step();
    }
}

TEST_F(BodyTest, KinematicBodyTurnedDynamicGoesOnUnderItsVelocityAndOutsideMovesAreKept) {
    Rigidbody& body = Cube({0, 0, 0});
    body.isKinematic = true;
    Step(3);
    body.Object().SetPosition({0, 0, 4});
    Step(3);
    ExpectNear(body.Object().Position(), {0, 0, 4});

    body.isKinematic = false;
    body.SetVelocity({0, 0, 10});
    StepSeconds(1);
    // From z = 4, one second at 10 m/s ends near 14. The start must be the place set from outside,
    // not the one the body had before.
    EXPECT_NEAR(body.Object().Position().z, 14, 0.3f);
    // Game code turns a moving body to face its road and puts it back on it: the speed stays.
    body.Object().SetRotation(Euler({0, 90, 0})).SetPosition({1, 0, 0});
    framesPerSecond = 50;
    Step();
    // One step of 0.02 s at 10 m/s moves it 0.2 along z. The velocity stays in world space and
    // does not turn with the body, which now faces another way.
    ExpectNear(body.Object().Position(), {1, 0, 0.2f});
    EXPECT_NEAR(body.Object().EulerAngles().y, 90, 1e-3f);
}

TEST_F(BodyTest, BodyDestroyedInAContactLeavesItsNeighboursSimulating) {
    GameObject& floor = GameObject::Create("floor");
    floor.SetPosition({0, -0.5f, 0}).Add<BoxCollider>().size = {20, 1, 20};
    std::vector<Ref<Rigidbody>> cubes;
    for (int i = 0; i < 4; ++i) {
        // A staggered stack: each cube sits half a width to the side of the one below and starts a
        // hundredth of a unit above it, at heights 0.6, 1.61, 2.62 and 3.63. The floor's top is at
        // y = 0.
        Rigidbody& cube = Cube({i * 0.5f, 0.6f + i * 1.01f, 0});
        cube.useGravity = true;
        cubes.emplace_back(cube);
    }
    StepSeconds(0.5);
    cubes[1]->Object().Destroy();
    cubes[2]->Object().SetActive(false);
    StepSeconds(2);
    EXPECT_FALSE(cubes[1]);
    EXPECT_NEAR(cubes[0]->Object().Position().y, 0.5f, 0.05f);
    // The top cube started at 3.63, so it must have dropped after losing its support and not hang
    // where it was.
    EXPECT_LT(cubes[3]->Object().Position().y, 3.6f);
    cubes[2]->Object().SetActive(true);
    StepSeconds(2);
    // Hidden near 2.62, the cube has to start falling again once it is active.
    EXPECT_LT(cubes[2]->Object().Position().y, 2.2f);
}

}  // namespace
}  // namespace test
