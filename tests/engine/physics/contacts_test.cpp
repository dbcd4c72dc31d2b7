/*
 * Checks which contact events objects hear, how often and in what order. ContactLog appends a line
 * to the shared contacts list for every event its object receives, and Heard picks out one
 * object's lines without the stays. Ball and Slab build the usual pair, a moving sphere and a flat
 * box, each with its own log, so both sides of a contact can be compared. The tests cover fast
 * movers, contacts ended by destroying or disabling something, handlers that destroy objects,
 * layers and sleeping bodies. Since the list keeps the order of delivery, an index in it also
 * tells which event came first.
 */
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> contacts;

/// Writes every contact that its object hears as "<object> <event> <other object>".
class ContactLog : public Component {
public:
    // Called after the line is written, for triggers and collisions alike, so the entry is on
    // record even if the callback destroys one of the objects.
    std::function<void(Collider&)> onEnter;

private:
    void Note(std::string_view event, const Collider& other) {
        contacts.push_back(fmt::format("{} {} {}", Object().name, event, other.Object().name));
    }
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", *collision.collider);
        if (onEnter) onEnter(*collision.collider);
    }
    void OnCollisionExit(const Collision& collision) override { Note("left", *collision.collider); }
};

/// Moves its object in the frame update, as a spline follower does.
class Mover : public Component {
public:
    Vec3 velocity{0};

private:
    void OnUpdate() override { Object().SetPosition(Object().Position() + velocity * Time::Delta()); }
};

// A kinematic ball is moved by Mover once a frame; a dynamic one gets a velocity and is moved by
// the physics steps. The same speed therefore gives different jumps between poses, which the fast
// cases rely on.
GameObject& Ball(Vec3 position, bool isKinematic, Vec3 velocity) {
    GameObject& ball = GameObject::Create("ball");
    ball.SetPosition(position);
    ball.Add<SphereCollider>().radius = 0.5f;
    auto& body = ball.Add<Rigidbody>();
    body.isKinematic = isKinematic;
    body.useGravity = false;
    if (isKinematic)
        ball.Add<Mover>().velocity = velocity;
    else
        body.SetVelocity(velocity);
    ball.Add<ContactLog>();
    return ball;
}

// The box is 6 by 6 and thin along z, facing balls that travel along that axis.
GameObject& Slab(std::string name, Vec3 position, bool isTrigger, float thickness = 0.1f) {
    GameObject& slab = GameObject::Create(std::move(name));
    slab.SetPosition(position);
    auto& box = slab.Add<BoxCollider>();
    box.size = {6, 6, thickness};
    box.isTrigger = isTrigger;
    slab.Add<ContactLog>();
    return slab;
}

// Stays are left out because their number depends on frame rate and speed, which would make exact
// lists impossible. The space after the name keeps one object from matching another whose name
// merely begins the same way.
std::vector<std::string> Heard(std::string_view object) {
    std::vector<std::string> heard;
    for (const std::string& line : contacts)
        if (line.starts_with(fmt::format("{} ", object)) && line.find(" stay ") == std::string::npos)
            heard.push_back(line);
    return heard;
}

using ContactTest = EngineTest;

struct FastCase {
    int framesPerSecond;
    float speed;
    bool isKinematic;
};

class FastSphereTest : public EngineTest, public testing::WithParamInterface<FastCase> {};

TEST_P(FastSphereTest, NeverPassesAThinTriggerUnseen) {
    const auto [rate, speed, isKinematic] = GetParam();
    framesPerSecond = rate;
    // The ball and gate overlap only while the ball's z is within 0.5 + 0.01 = 0.51 of 10. At 20
    // frames a second and 60 m/s a kinematic ball is placed at 9 and then at 12, touching the gate
    // at neither. A dynamic one starting at 1 moves 1.2 a step, from 9.4 to 10.6, and misses it
    // too. The path between poses has to be tested.
    Slab("gate", {0, 0, 10}, true, 0.02f);
    // From these starts, poses taken only at each step or frame would jump over the gate at the fastest cases.
    const Ref<GameObject> ball = Ball({0, 0, isKinematic ? 0.0f : 1.0f}, isKinematic, {0, 0, speed});
    ASSERT_TRUE(StepUntil([&] { return ball->Position().z > 20; }, 5));
    Step(4);
    EXPECT_THAT(Heard("gate"), ElementsAre("gate enter ball", "gate exit ball"));
    EXPECT_THAT(Heard("ball"), ElementsAre("ball enter gate", "ball exit gate"));
}

TEST_P(FastSphereTest, NeverPassesAThinWallUnseen) {
    const auto [rate, speed, isKinematic] = GetParam();
    framesPerSecond = rate;
    Slab("wall", {0, 0, 10}, false);
    const Ref<GameObject> ball = Ball({0, 0, 0}, isKinematic, {0, 0, speed});
    // A dynamic ball is stopped by the wall and never gets past 12, so the wait also ends after
    // the time needed for 30 metres, half a second at 60 m/s.
    const double end = Time::Now() + 30 / speed;
    ASSERT_TRUE(StepUntil([&] { return ball->Position().z > 12 || Time::Now() > end; }, 5));
    ASSERT_THAT(Heard("ball"), testing::Not(IsEmpty()));
    // Just the first event is compared, as a ball that bounces or passes on can log more after it.
    EXPECT_EQ(Heard("ball").front(), "ball hit wall");
    EXPECT_EQ(Heard("wall").front(), "wall hit ball");
    // A body under physics is stopped; a kinematic one goes where it is put.
    if (!isKinematic) EXPECT_LT(ball->Position().z, 10);
}

INSTANTIATE_TEST_SUITE_P(FrameRatesAndSpeeds, FastSphereTest,
                         testing::Values(FastCase{20, 60, true}, FastCase{30, 60, true}, FastCase{60, 60, true},
                                         FastCase{144, 60, true}, FastCase{20, 60, false}, FastCase{30, 60, false},
                                         FastCase{60, 60, false}, FastCase{144, 60, false}, FastCase{20, 120, true},
                                         FastCase{144, 15, true}, FastCase{20, 15, false}, FastCase{60, 120, false}));

TEST_F(ContactTest, TriggerEntersStaysAndExitsInOrderOnBothSidesAndTheBodysObject) {
    // With thickness 2 the zone covers z from 2 to 4, so the ball of radius 0.5 is in touch while
    // its centre goes from 1.5 to 4.5.
    Slab("zone", {0, 0, 3}, true, 2);
    GameObject& ball = Ball({0, 0, 0}, true, {0, 0, 10});
    // The trigger sits on a child: the body's own object hears its contacts too.
    ball.Get<SphereCollider>()->isTrigger = true;
    GameObject& sensor = ball.AddChild("sensor", {0, 0, 0.5f});
    sensor.Add<SphereCollider>().isTrigger = true;
    sensor.Add<ContactLog>();
    StepSeconds(1);

    const auto stays = std::ranges::count(contacts, std::string("zone stay ball"));
    EXPECT_GT(stays, 3);
    // The sensor rides half a metre ahead, so it is first in and first out.
    EXPECT_THAT(Heard("zone"),
                ElementsAre("zone enter sensor", "zone enter ball", "zone exit sensor", "zone exit ball"));
    EXPECT_THAT(Heard("sensor"), ElementsAre("sensor enter zone", "sensor exit zone"));
    // Two pairs: one from the ball's own collider and one from the sensor's. The zone, in
    // contrast, is told which collider's object touched it, hence the two names above.
    EXPECT_THAT(Heard("ball"), ElementsAre("ball enter zone", "ball enter zone", "ball exit zone", "ball exit zone"));
    // Gives the index of the first matching line, or the list's size if there is none. The checks
    // above have already proved that the enter, stay and exit lines exist, so the comparisons
    // cannot pass through a missing one.
    const auto position = [](std::string_view line) { return std::ranges::find(contacts, line) - contacts.begin(); };
    EXPECT_LT(position("zone enter ball"), position("zone stay ball"));
    EXPECT_LT(position("zone stay ball"), position("zone exit ball"));
}

enum class Ending { DestroyBall, HideBall, DisableCollider, DestroyZone };

class ContactEndingTest : public EngineTest, public testing::WithParamInterface<Ending> {};

// The ball rests inside the zone, so the contact can end just through the action under test.
// Whoever stays alive hears one exit, while a destroyed or hidden object hears nothing.
TEST_P(ContactEndingTest, EndsWithOneExitForWhoeverRemains) {
    GameObject& zone = Slab("zone", {0, 0, 0}, true, 4);
    GameObject& ball = Ball({0, 0, 0}, true, {});
    Step(3);
    ASSERT_THAT(Heard("zone"), ElementsAre("zone enter ball"));
    // Drops the enter lines, so the lists below hold just what the ending caused.
    contacts.clear();
    switch (GetParam()) {
    case Ending::DestroyBall: ball.Destroy(); break;
    case Ending::HideBall: ball.SetActive(false); break;
    case Ending::DisableCollider: ball.Get<SphereCollider>()->SetEnabled(false); break;
    case Ending::DestroyZone: zone.Destroy(); break;
    }
    Step(5);
    if (GetParam() == Ending::DestroyZone) {
        EXPECT_THAT(Heard("ball"), ElementsAre("ball exit zone"));
        EXPECT_THAT(Heard("zone"), IsEmpty());
    } else {
        EXPECT_THAT(Heard("zone"), ElementsAre("zone exit ball"));
        // A collider switched off on a live object: its own object hears the end too.
        const auto expected = GetParam() == Ending::DisableCollider ? std::vector<std::string>{"ball exit zone"}
                                                                    : std::vector<std::string>{};
        EXPECT_EQ(Heard("ball"), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ContactEndingTest,
                         testing::Values(Ending::DestroyBall, Ending::HideBall, Ending::DisableCollider,
                                         Ending::DestroyZone));

TEST_F(ContactTest, ColliderSwitchedOffAndOnLetsWhatIsInsideEnterAnew) {
    GameObject& zone = Slab("zone", {0, 0, 0}, true, 4);
    Ball({0, 0, 0}, true, {});
    Step(3);
    BoxCollider& area = *zone.Get<BoxCollider>();
    // Off and on again with no step between, so comparing the state at two steps would show no
    // change. The switch itself must end the old contact and let the ball enter again.
    area.SetEnabled(false);
    area.SetEnabled(true);
    Step(3);
    EXPECT_THAT(Heard("zone"), ElementsAre("zone enter ball", "zone exit ball", "zone enter ball"));
}

TEST_F(ContactTest, ExitIsDeliveredBeforeAColliderDestroyedBetweenStepsIsFreed) {
    // At 144 frames a second and 50 steps a second, a step falls in roughly every third frame.
    framesPerSecond = 144;  // Most frames have no fixed step.
    Slab("zone", {0, 0, 0}, true, 4);
    const Ref<GameObject> ball = Ball({0, 0, 0}, true, {});
    ASSERT_TRUE(StepUntil([] { return !contacts.empty(); }, 1));
    ASSERT_TRUE(StepUntil([] { return Time::Frame() % 3 == 0; }, 1));
    contacts.clear();
    ball->Destroy();
    // One frame is enough to free the ball, whether or not it holds a fixed step, so the zone's
    // exit has to be delivered within that same frame.
    Step();
    EXPECT_FALSE(ball);
    EXPECT_THAT(Heard("zone"), ElementsAre("zone exit ball"));
}

TEST_F(ContactTest, HandlerThatDestroysTheOtherObjectEndsTheContactOnce) {
    GameObject& ball = Ball({0, 0, 0}, true, {0, 0, 10});
    const Ref<GameObject> pickup = Slab("pickup", {0, 0, 2}, true, 1);
    Slab("later", {0, 0, 2}, true, 1);
    // The ball touches both slabs at the same place. Destroying "pickup" inside the ball's enter
    // must not disturb the enter for "later", and the ball still gets one exit for the object that
    // vanished. "pickup" is gone before its own turn, so it hears nothing.
    ball.Get<ContactLog>()->onEnter = [](Collider& other) {
        if (other.Object().name == "pickup") other.Object().Destroy();
    };
    StepSeconds(1);
    EXPECT_FALSE(pickup);
    EXPECT_THAT(Heard("ball"),
                ElementsAre("ball enter pickup", "ball enter later", "ball exit pickup", "ball exit later"));
    EXPECT_THAT(Heard("pickup"), IsEmpty());
}

TEST_F(ContactTest, HandlerThatDestroysItsOwnObjectStillLetsTheOtherSideEnter) {
    Ball({0, 0, 0}, true, {0, 0, 10});
    GameObject& pickup = Slab("pickup", {0, 0, 2}, true, 1);
    // The mirror case: the object that destroys itself has logged its enter but hears no exit,
    // while the ball still gets a matching enter and exit.
    pickup.Get<ContactLog>()->onEnter = [&pickup](Collider&) { pickup.Destroy(); };
    StepSeconds(1);
    EXPECT_THAT(Heard("ball"), ElementsAre("ball enter pickup", "ball exit pickup"));
    EXPECT_THAT(Heard("pickup"), ElementsAre("pickup enter ball"));
}

TEST_F(ContactTest, LayersThatIgnoreEachOtherNeverTouch) {
    Physics::IgnoreLayerCollision(3, 4);
    Slab("zone", {0, 0, 0}, true, 4).layer = 3;
    GameObject& ball = Ball({0, 0, 0}, true, {});
    ball.layer = 4;
    Step(3);
    EXPECT_THAT(contacts, IsEmpty());
    // The ball has not moved; changing its layer alone must be enough for the overlap to be
    // noticed.
    ball.layer = 5;
    Step(3);
    EXPECT_THAT(Heard("zone"), ElementsAre("zone enter ball"));
}

TEST_F(ContactTest, CollidersWithoutBodiesNeverTouchEachOther) {
    Slab("zone", {0, 0, 0}, true, 4);
    // The post stands in the middle of the zone, but neither object has a Rigidbody, and a contact
    // needs at least one.
    GameObject::Create("post").Add<SphereCollider>();
    Step(3);
    EXPECT_THAT(contacts, IsEmpty());
}

TEST_F(ContactTest, BodyRestingOnTheGroundSleepsWithoutLosingTheContact) {
    GameObject& ground = Slab("ground", {0, -0.05f, 0}, false, 0.1f);
    // The turn about x makes the thin side vertical, so the ground spans y from -0.1 to 0 and the
    // ball of radius 0.5 comes to rest at y = 0.5.
    ground.SetRotation(Euler({90, 0, 0}));
    GameObject& ball = Ball({0, 1, 0}, false, {});
    Rigidbody& body = *ball.Get<Rigidbody>();
    body.useGravity = true;
    ASSERT_TRUE(StepUntil([&] { return body.IsSleeping(); }, 10));
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.05f);
    StepSeconds(1);
    // There is one hit and no "left": falling asleep must not look like the end of the contact,
    // nor may it be reported again as new.
    EXPECT_THAT(Heard("ball"), ElementsAre("ball hit ground"));
    // The push must wake the body by itself. At 5 m/s a step of 0.02 s lifts the ball by about
    // 0.1, enough to pass 0.55.
    body.AddForce({0, 5, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_FALSE(body.IsSleeping());
    EXPECT_GT(ball.Position().y, 0.55f);
}

}  // namespace
}  // namespace test
