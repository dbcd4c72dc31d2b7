/*
 * Plays short runs in which the ball meets gems, enemies and detectors, and checks what each
 * meeting does to its number. Most tests describe the things as records, let Run build and start
 * the level, and step until the ball has reached them. The last two hold the ball still and place
 * a marker relative to it, so that only the change under test can raise an event.
 */
#include "engine/physics/rigidbody.h"
#include "gameplay/collectables/collectable_controller.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/rails/player_physic_handler.h"
#include "support/run_scene.h"

namespace test {
namespace {

using content::ThingRecord;

ThingRecord Gem(float at, int amount, float side = 0) {
    return {.kind = "gem", .at = at, .side = side, .amount = amount};
}

ThingRecord Enemy(float at, int number, int damage = 3) {
    return {.kind = "enemy", .at = at, .number = number, .damage = damage, .crawls = false};
}

class PickupsAndEnemiesTest : public EngineTest {
protected:
    // Builds a 300 m road with the given things and returns with the run already started; the step
    // before Play lets the new scene settle. The ball begins at number start, 1 unless told
    // otherwise.
    RunScene Run(std::vector<ThingRecord> things, int start = 1) {
        RunScene scene = RunScene::Build(
            {.name = "things", .startNumber = start, .road = StraightRoad(300), .things = std::move(things)});
        Step();
        scene.Play();
        return scene;
    }

    template <class T>
    static std::vector<T*> All() {
        return FindAllInScene<T>();
    }
};

TEST_F(PickupsAndEnemiesTest, GemAmountsAreKeptWithinOneToTen) {
    for (const auto [written, paid] : {std::pair{0, 1}, {-4, 1}, {7, 7}, {25, 10}}) {
        World::Get().Build([&] {
            auto& gem = GameObject::Create("gem").Add<gameplay::CollectableController>();
            gem.amount = written;
        });
        // Gems from earlier passes stay in the world, so the check reads the last one found, which
        // must be the newest.
        EXPECT_EQ(All<gameplay::CollectableController>().back()->Amount(), paid) << written;
    }
}

TEST_F(PickupsAndEnemiesTest, RollingThroughGemsPaysEachOnce) {
    RunScene scene = Run({Gem(20, 2), Gem(30, 3), Gem(40, 4, 3)});
    // Percent times the road's 300 m gives metres; 50 lies beyond the last gem at 40.
    ASSERT_TRUE(StepUntil([&] { return scene.Ball().Percent() * 300 > 50; }, 10));
    // The one beside the ball's line stays.
    EXPECT_EQ(scene.Ball().NumberLevel(), 6);
    ASSERT_EQ(All<gameplay::CollectableController>().size(), 1u);
    EXPECT_EQ(All<gameplay::CollectableController>()[0]->Amount(), 4);
}

TEST_F(PickupsAndEnemiesTest, GemTouchedBySomethingElseStays) {
    // At 200 m the gem is far out of the ball's reach for the few steps this test takes.
    Run({Gem(200, 2)});
    World::Get().Build([&] {
        auto& stranger = GameObject::Create("stranger");
        stranger.Add<Rigidbody>().isKinematic = true;
        stranger.Add<SphereCollider>().radius = 1;
        // The centres are 0.9 apart and the stranger's radius is 1, so the two do overlap.
        stranger.SetPosition(All<gameplay::CollectableController>().at(0)->Object().Position() + Vec3(0, 0.9f, 0));
    });
    Step(5);
    EXPECT_EQ(All<gameplay::CollectableController>().size(), 1u);
}

TEST_F(PickupsAndEnemiesTest, EqualEnemyIsEatenAndGone) {
    RunScene scene = Run({Enemy(60, 7)}, 7);
    auto* enemy = All<gameplay::EnemyBase>().at(0);
    EXPECT_FALSE(enemy->IsRed());
    EXPECT_EQ(enemy->numberLevelTextHolder->text, "L.7");
    ASSERT_TRUE(StepUntil([&] { return All<gameplay::EnemyBase>().empty(); }, 10));
    // A tie goes to the ball: 7 against 7 is eaten, and the enemy's number is added.
    EXPECT_EQ(scene.Ball().NumberLevel(), 14);
}

TEST_F(PickupsAndEnemiesTest, BiggerEnemyHurtsRollsOnAndTurnsGreenWhenOutgrown) {
    RunScene scene = Run({Enemy(60, 9, 3)}, 6);
    auto* enemy = All<gameplay::EnemyBase>().at(0);
    EXPECT_TRUE(enemy->IsRed());
    ASSERT_TRUE(StepUntil([&] { return scene.Ball().NumberLevel() != 6; }, 10));
    // The hit costs the enemy's damage of 3, not its number of 9, which leaves 6 - 3 = 3.
    EXPECT_EQ(scene.Ball().NumberLevel(), 3);
    Step(10);
    ASSERT_EQ(All<gameplay::EnemyBase>().size(), 1u);
    // 3 + 6 makes 9, level with the enemy, and that is already enough to turn it green.
    scene.Ball().IncreaseNumberLevel(6);
    EXPECT_FALSE(enemy->IsRed());
}

TEST_F(PickupsAndEnemiesTest, TemplateNumberZeroShowsAndCountsAsOne) {
    Run({Enemy(150, 0)});
    auto* enemy = All<gameplay::EnemyBase>().at(0);
    EXPECT_EQ(enemy->NumberLevel(), 1);
    EXPECT_EQ(enemy->numberLevelTextHolder->text, "L.1");
}

TEST_F(PickupsAndEnemiesTest, ApproachFiresWithinItsDistanceAndWaitsOnASideRoad) {
    RunScene scene = Run({});
    int approaches = 0;
    World::Get().Build([&] {
        auto& object = GameObject::Create("marker");
        auto& positioner = object.Add<SplinePositioner>();
        positioner.spline = scene.Ball().Follower()->spline;
        positioner.placement = SplinePlacement::Distance;
        positioner.SetDistance(12);
        auto& detector = object.Add<gameplay::PlayerDetector>();
        detector.positioner = positioner;
        detector.OnDistanceComplete.Subscribe(this, [&](gameplay::PlayerManager&, bool) { ++approaches; });
    });
    // Both movers are stopped, so the ball stays 12 m short of the marker and the flag is all that
    // changes between the two checks.
    scene.Ball().Locomotion()->StopMovement();
    scene.Ball().Follower()->followSpeed = 0;
    scene.Ball().ReadyForBonus = false;
    Step(3);
    EXPECT_EQ(approaches, 0);
    scene.Ball().ReadyForBonus = true;
    // The ball is in range for all three steps, but the approach is reported once.
    Step(3);
    EXPECT_EQ(approaches, 1);
}

TEST_F(PickupsAndEnemiesTest, ABallThatSwapsItsCollidersOnTheSpotMeetsADetectorOnce) {
    RunScene scene = Run({});
    gameplay::PlayerManager& ball = scene.Ball();
    ball.Locomotion()->StopMovement();
    ball.Follower()->followSpeed = 0;
    int enters = 0;
    int exits = 0;
    SplinePositioner* place = nullptr;
    World::Get().Build([&] {
        auto& object = GameObject::Create("marker");
        place = &object.Add<SplinePositioner>();
        place->spline = ball.Follower()->spline;
        place->placement = SplinePlacement::Distance;
        // Percent times the spline's length is the ball's own distance, so the marker's sphere
        // surrounds it from the start.
        place->SetDistance(ball.Percent() * place->spline->Length());
        auto& trigger = object.Add<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = 2;
        auto& detector = object.Add<gameplay::PlayerDetector>();
        detector.positioner = *place;
        detector.OnContactEnterEvent.Subscribe(this, [&](gameplay::PlayerManager&, bool) { ++enters; });
        detector.OnContactExitEvent.Subscribe(this, [&](gameplay::PlayerManager&, bool) { ++exits; });
    });
    // The expected values are running totals, not changes since the last call. Three steps pass
    // first, so that a false exit or enter caused by a swap would have shown up.
    const auto expect = [&](int enter, int exit, const char* after) {
        Step(3);
        EXPECT_EQ(enters, enter) << after;
        EXPECT_EQ(exits, exit) << after;
    };
    expect(1, 0, "placed around the ball");
    // The rails swap the ball's trigger sphere for its solid one, and back.
    ball.ChangePhysicModeStatus(true);
    expect(1, 0, "on the rails");
    ball.ChangePhysicModeStatus(false);
    expect(1, 0, "back on the road");
    // Switched off with nothing in its place, the ball has left.
    auto& trigger = *gameplay::PlayerPhysicHandler::Instance()->triggerSphere;
    // Off the rails this sphere is what the detector sees of the ball, so turning it off counts as
    // leaving and turning it on as a new arrival.
    trigger.SetEnabled(false);
    expect(1, 1, "its sphere switched off");
    trigger.SetEnabled(true);
    expect(2, 1, "its sphere switched on again");
    // Moving 20 along the road clears the marker's radius of 2, although the ball itself hasn't
    // moved.
    place->SetDistance(place->Distance() + 20);
    expect(2, 2, "the marker moved away");
}

}  // namespace
}  // namespace test
