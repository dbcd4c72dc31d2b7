/*
 * Plays whole levels that end in the bonus stage and checks the ball's number, the coins and the
 * record. Build chooses the wall variant through the remote configuration, lays a road and a bonus
 * path end to end and starts the ball. RunToTheEnd then steps the world and raises contacts by
 * hand, comparing the ball's distance along the bonus path with that of each wall. Tests that need
 * effects or a power value must set them before Build, which reads them.
 */
#include "content/effects/effect_catalogue.h"
#include "gameplay/ball_fixture.h"
#include "gameplay/bonus/bonus_manager.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_presentation.h"
#include "gameplay/upgrades/upgrade_values.h"
#include "publisher/core/remote_config.h"
#include "support/game_scene.h"

#include <optional>
#include <set>

namespace test {
namespace {

using namespace gameplay;

constexpr float RoadLength = 20;    ///< Metres.
constexpr float BonusLength = 400;  ///< Metres.

// A straight two-point spline along z. The bonus path starts where the road ends, so the ball
// passes from one to the other without a jump.
Spline& StraightPath(std::string name, float from, float length) {
    auto& path = GameObject::Create(std::move(name)).Add<Spline>();
    path.SetType(SplineType::Linear);
    path.SetPoints({{.position = {0, 0, from}}, {.position = {0, 0, from + length}}});
    return path;
}

// Puts a stage piece on an object together with its positioner and player detection. Walls and the
// other pieces name the detection member differently, so the branch is chosen at compile time; an
// ordinary if would not compile for either kind.
template <class Piece>
Piece& OnPath(GameObject& root) {
    auto& positioner = root.Add<SplinePositioner>();
    positioner.placement = SplinePlacement::Distance;
    auto& detection = root.Add<BonusPlayerDetection>();
    detection.positioner = positioner;
    auto& piece = root.Add<Piece>();
    if constexpr (std::is_base_of_v<BonusWallBase, Piece>) {
        piece.splinePositioner = positioner;
        piece.playerDetector = detection;
    } else {
        piece.splinePositioner = positioner;
        piece.playerDetection = detection;
    }
    return piece;
}

struct StageCase {
    bool isDefault;
    int entryNumber;
    int numberLeft;
    int coins;
};

/// A level whose road ends in the bonus stage, with the ball at its start. Contacts are delivered as the ball
/// reaches each wall: the middle block of an ordinary alternative wall, the wall itself otherwise.
class BonusStageTest : public EngineTest {
protected:
    void Build(bool isDefault, int numberLevel) {
        // The switch is written as the text true or false, and has to be in place before the stage
        // is built.
        publisher::RemoteConfig::GetInstance().Init(
            fmt::format(R"({{"tag":"t","data":{{"keys":["v1_bonus_type_switch"],"values":["{}"]}}}})", isDefault));
        scene = GameScene::Build();
        // Stays null unless a test has filled effects beforehand.
        scene.game->resourceContainer.particleContainer = effects;
        Step();
        World::Get().Build([&] {
            GameObject::Create("level").Add<Level>();
            Spline& road = StraightPath("road", 0, RoadLength);
            bonusPath = &StraightPath("bonus path", RoadLength, BonusLength);
            GameObject& stage = GameObject::Create("stage");
            bonus = &stage.Add<BonusManager>();
            bonus->splineComputer = *bonusPath;
            bonus->bonusWallDefaultBlueprint = [](GameObject& root) -> BonusWallDefault& {
                auto& wall = OnPath<BonusWallDefault>(root);
                wall.bonusCubeBlueprint = [](GameObject& cube) -> BonusCube& { return cube.Add<BonusCube>(); };
                return wall;
            };
            bonus->bonusWallAlternativeBlueprint = [](GameObject& root) -> BonusWallAlternative& {
                auto& wall = OnPath<BonusWallAlternative>(root);
                wall.bonusCubeBlueprint = [](GameObject& block) -> BonusBreakable& {
                    return block.Add<BonusBreakable>();
                };
                return wall;
            };
            GameObject& end = stage.AddChild("end");
            bonus->bonusEnd = OnPath<BonusEnd>(end);
            auto& podium = end.AddChild("podium").Add<BonusEndPodium>();
            // Kept so that a test can check that the ball's model ends up attached to this spot.
            podium.podiumInteractionTransform = landing = &podium.Object().AddChild("landing");
            bonus->bonusEnd->alternativeObjectList.emplace_back(podium);
            GameObject& object = GameObject::Create("ball");
            auto& follower = object.Add<SplineFollower>();
            follower.spline = road;
            object.Add<BallLocomotion>().isPlayer = true;
            ball = &object.Add<PlayerManager>();
            ball->SetFollower(follower);
            ball->playerAnimation = object.Add<PlayerAnimation>();
            ball->playerAnimation->animationRoot = object.AddChild("model");
            object.Add<ParticleManager>();
        });
        // An income of 1 keeps the expected coins simple: 10 for each wall passed.
        gameplay::UpgradeValues::ChangeCurrentIncomeValue(1);
        ball->Init();
        ball->SetNumberLevel(numberLevel);
        Step();
        scene.state->ChangeGameState(framework::GameState::InGame);
        ball->Locomotion()->StartMovement();
    }

    void PlayStage(const StageCase& c);

    void Touch(BonusWallBase& wall) {
        auto* alternative = dynamic_cast<BonusWallAlternative*>(&wall);
        // An ordinary alternative wall is hit through its blocks, so the middle one receives the
        // hit. A bonus wall, like each default wall, reports the contact through its own detector.
        if (!alternative || alternative->IsBonusWall) {
            wall.playerDetector->OnContactEnterEvent.Raise(true);
            return;
        }
        const auto& blocks = wall.Cubes();
        if (!blocks.empty() && blocks[blocks.size() / 2]) blocks[blocks.size() / 2]->PlayerBallHit(true);
    }

    /// Runs the level until it is won or the time is up, touching what the ball reaches.
    void RunToTheEnd() {
        (void)StepUntil(
            [&] {
                // The ball's percent refers to the path it is on, so it can be turned into metres
                // of the bonus path only after the stage has been entered.
                if (!bonus->IsEntered()) return false;
                // Keeps only the first reading after the level is finished. If that state is never
                // reached the optional stays empty and the comparison in PlayStage fails.
                if (!numberAtStop && scene.state->CurrentState() == framework::GameState::Finished)
                    numberAtStop = ball->NumberLevel();
                const double at = bonusPath->Length(0, ball->Percent());
                for (const auto& wall : bonus->Walls())
                    if (wall && !touched.contains(wall.Get()) && wall->splinePositioner->Distance() <= at) {
                        // Recorded before the contact is delivered, so each wall is touched at
                        // most once however long the ball stays beyond it.
                        touched.insert(wall.Get());
                        Touch(*wall);
                    }
                if (!endTouched && bonus->bonusEnd->Positioner()->Distance() <= at) {
                    endTouched = true;
                    bonus->bonusEnd->playerDetection->OnContactEnterEvent.Raise(true);
                }
                // Returning false throughout makes the run last for the whole limit, so whatever
                // follows the finish, such as the jump onto the podium, is played as well.
                return false;
            },
            40);
    }

    GameScene scene;
    std::shared_ptr<const ParticleContainer> effects;
    Spline* bonusPath = nullptr;
    BonusManager* bonus = nullptr;
    PlayerManager* ball = nullptr;
    GameObject* landing = nullptr;
    std::set<const BonusWallBase*> touched;
    bool endTouched = false;
    std::optional<int> numberAtStop;
};

void BonusStageTest::PlayStage(const StageCase& c) {
    Build(c.isDefault, c.entryNumber);
    RunToTheEnd();
    EXPECT_TRUE(bonus->IsEntered());
    EXPECT_EQ(numberAtStop, c.numberLeft);
    EXPECT_EQ(scene.score->GameScore(), c.coins);
    EXPECT_EQ(scene.game->Record().levelNumber, 1);
}

TEST_F(BonusStageTest, DefaultWallsCostAnEvenShareUntilOneAboveTheEntryNumberStopsTheBall) {
    // 30 / 11 walls below it = 2 a wall: 2 … 28 pass, 32 stops the ball.
    PlayStage({true, 30, 8, 110});
    // The default record is the number the ball entered with, not the 8 left over: 30 - 11 * 2 =
    // 8.
    EXPECT_EQ(scene.game->Record().highScore, 30);
}

TEST_F(BonusStageTest, AlternativeWallsCostTheirNumbersUntilOneIsTooHigh) {
    // 2, 4, 6, 8 and 10 cost their numbers (10 from 10 leaves 1: a hit from 5 up never kills); 12 stops the ball.
    PlayStage({false, 30, 1, 50});
    EXPECT_GT(scene.game->Record().highDistance, 50);
    double stoppedAt = 0;
    // The wall that stopped the ball is among the touched ones and is the furthest of them, so it
    // marks the limit for the ball's position.
    for (const BonusWallBase* wall : touched) stoppedAt = std::max(stoppedAt, wall->splinePositioner->Distance());
    EXPECT_LE(bonusPath->Length(0, ball->Percent()), stoppedAt) << "the ball stands before the wall that stopped it";
}

TEST_F(BonusStageTest, TheStageIsEnteredOnceAndAPodiumWithoutAnOfferStillEndsTheLevel) {
    // The 18 walls cost 498 in total, so 5000 is enough to pass them all and reach the podium.
    Build(false, 5000);
    ASSERT_TRUE(StepUntil([&] { return bonus->IsEntered(); }, 5));
    const double entered = ball->Percent();
    // Reports the end of the path a second time. A repeated entry would put the ball back at the
    // start of the stage and change its percent.
    ball->Follower()->OnEndReached.Raise(1);
    EXPECT_EQ(ball->Percent(), entered);
    RunToTheEnd();
    EXPECT_TRUE(endTouched);
    EXPECT_EQ(ball->playerAnimation->animationRoot->Parent(), landing) << "the ball jumped onto the podium";
    EXPECT_EQ(scene.game->Record().levelEndCompleteCount, 1);
    // 18 walls at 10 coins each, and 1000 for reaching the end.
    EXPECT_EQ(scene.score->GameScore(), 18 * 10 + 1000);
    EXPECT_EQ(scene.game->Record().levelNumber, 1);
}

TEST_F(BonusStageTest, PowerParticlesAreTwiceTheBallsSizeAndGoWhenThePowerEnds) {
    effects = content::EffectCatalogue();
    // Makes the first two walls power walls, which is why the loop below touches exactly two.
    UpgradeValues::ChangeCurrentPowerValue(2);
    Build(false, 30);
    ASSERT_TRUE(StepUntil([&] { return bonus->IsEntered(); }, 5));
    // Searches afresh on each call, because systems found earlier may have been destroyed since.
    // They are recognised by the start of their name.
    const auto power = [&] {
        std::vector<ParticleSystem*> found;
        for (ParticleSystem* system : ball->Object().GetAllInChildren<ParticleSystem>())
            if (system->Object().name.starts_with(ParticleManager::BonusBallPower)) found.push_back(system);
        return found;
    };
    ASSERT_FALSE(power().empty());
    for (const ParticleSystem* system : power()) EXPECT_FLOAT_EQ(system->Object().LocalScale().x, 2);
    for (int wall = 0; wall < 2; ++wall) Touch(*bonus->Walls()[static_cast<std::size_t>(wall)]);
    Step();
    EXPECT_TRUE(power().empty());
    // The value is shared by the whole program, so it is put back to 0 for the tests that follow.
    UpgradeValues::ChangeCurrentPowerValue(0);
}

}  // namespace
}  // namespace test
