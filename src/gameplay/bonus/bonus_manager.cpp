/*
 * Runs the bonus stage from level start to level end. At start it reads the variant and records,
 * has BonusLayout plan the row and builds scene objects from that plan; when the ball reaches the
 * road's end it is moved to the bonus path. Walls and the finish then report back through events,
 * which pay coins until one of them stops the stage. The stop flag lets only the first stop count,
 * and the end of the level is then scheduled, in the alternative finish after an offer. Scene
 * walls and planned walls share the same indices throughout.
 */
#include "gameplay/bonus/bonus_manager.h"

#include "engine/core/scheduler.h"
#include "engine/physics/collider.h"
#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "framework/camera/camera_manager.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "framework/score/score_manager.h"
#include "framework/state/game_state.h"
#include "gameplay/ball/ball_scale_handler.h"
#include "gameplay/level/level.h"
#include "gameplay/player/player_manager.h"
#include "gameplay/upgrades/upgrade_values.h"

#include <algorithm>

namespace gameplay {
namespace {

using framework::GameManager;
using framework::Singleton;

// Looked up on each use and possibly null, so callers check the result and fall back to zeros or
// skip the record.
GameManager* Game() {
    return Singleton::Get<GameManager>();
}

void AddScore(int amount) {
    if (auto* score = Singleton::Get<framework::ScoreManager>()) score->IncreaseScore(amount);
}

void SaveRecord() {
    if (GameManager* game = Game()) game->SaveRecord();
}

}  // namespace

// The stage is created as a child of the holder, then given the holder's place on the road.
// Without a positioner it is still built, but not placed.
void BonusHolder::OnStart() {
    if (!bonusManagerBlueprint) return;
    BonusManager& manager = engine::Instantiate(bonusManagerBlueprint, &Object());
    if (constructPositioner) manager.Construct(*constructPositioner);
}

void BonusManager::Construct(const engine::SplinePositioner& positioner) {
    if (!splinePositioner || !positioner.spline) return;
    splinePositioner->SetSpline(*positioner.spline);
    splinePositioner->SetPercent(positioner.Percent());
}

// True while fewer walls have been met than the power value allows: with a value of 3 it holds at
// counts 0, 1 and 2, unless the power phase has ended. A value of 0 means no power at all.
bool BonusManager::BallPowerCheck() const {
    return !_isBallPowerEnd && _finishPowerValue != 0 && _passedWallCount < _finishPowerValue;
}

// Runs at start and again whenever the power value changes. Walls already created keep the power
// flag they were planned with.
void BonusManager::SetUpgradeValues() {
    _finishPowerValue = UpgradeValues::CurrentPowerValue();
}

void BonusManager::OnStart() {
    isDefaultBonus = framework::PublisherExtension::GetRemoteBool(framework::RemoteKeys::BonusTypeSwitch,
                                                                  framework::DefaultValueKeys::BonusTypeSwitch);
    const GameManager* game = Game();
    const int podiums = game ? game->Record().levelEndCompleteCount : 0;
    _layout = BonusLayout(BonusSettings::Read(isDefaultBonus, podiums));
    // The power value must be read before LayOut, which uses it to mark the power walls.
    SetUpgradeValues();
    UpgradeValues::OnPowerValueChangedAction().Subscribe(this, &BonusManager::SetUpgradeValues);
    const PlayerManager* ball = PlayerManager::Instance();
    _layout.LayOut(game ? game->Record().highScore : 0, game ? game->Record().highDistance : 0, _finishPowerValue,
                   ball ? ball->NumberLevel() : 0);
    SyncWalls();
    SetHighScoreObject();
    SetBonusEndObjects();
    // Default walls are active from the start, while alternative ones wait until the ball enters
    // the stage.
    if (isDefaultBonus) {
        ActivateAllWalls();
        SetDecreaseValue();
    }
    if (ball && ball->Follower()) {
        // The follower is remembered so that OnDisable can unsubscribe from the same object that
        // was subscribed to here.
        _ballFollower = *ball->Follower();
        _ballFollower->OnEndReached.Subscribe(this, &BonusManager::ChangeSplineToBonusSpline);
    }
}

// Both events belong to objects outside the stage, so the subscriptions are dropped here to keep
// them from calling a disabled stage.
void BonusManager::OnDisable() {
    if (_ballFollower) _ballFollower->OnEndReached.Unsubscribe(this);
    UpgradeValues::OnPowerValueChangedAction().Unsubscribe(this);
}

// Requires splineComputer to be set, as it is dereferenced unchecked; SyncWalls tests it before
// calling. `order` is the wall's index in the plan.
void BonusManager::CreateWall(const BonusLayout::Wall& planned, int order) {
    const float distance = _layout.SlotDistance(static_cast<float>(planned.slot));
    const engine::Color color = finishGradient.Evaluate(planned.colorT);
    BonusWallBase* wall = nullptr;
    if (isDefaultBonus && bonusWallDefaultBlueprint)
        wall = &engine::Instantiate(bonusWallDefaultBlueprint, &Object());
    else if (!isDefaultBonus && bonusWallAlternativeBlueprint)
        wall = &engine::Instantiate(bonusWallAlternativeBlueprint, &Object());
    if (wall) {
        wall->Initialize(*this, *splineComputer, distance, planned.number, color, order, planned.isPower,
                         planned.isFirst);
        wall->onPlayerHit.Subscribe(this, &BonusManager::FireOnWallInteraction);
    }
    // An empty entry is stored even when no wall could be built, so that list indices keep
    // matching the layout's walls.
    _bonusWallList.emplace_back(wall ? engine::Ref<BonusWallBase>(*wall) : engine::Ref<BonusWallBase>());
    if (roadBlueprint)
        engine::Instantiate(roadBlueprint, &Object())
            .Initialize(distance, *splineComputer, color, _layout.Settings().distanceBetweenObjects * 0.5f);
}

void BonusManager::NarrowBall(PlayerManager& ball) const {
    if (ballBound <= 0 || !ball.playerController) return;
    framework::HorizontalSwerveInputController& swerve = *ball.playerController;
    // The bound is only ever tightened: a road already narrower than ballBound keeps its own
    // limit.
    swerve.SetXBound(std::min(swerve.XBound(), ballBound));
    const float from = ball.Object().LocalPosition().x;
    // With a bound of 2, a ball at x = 3.5 glides to 2 and one at -1 stays put. The input
    // controller is given the target at once, while the visible object catches up over
    // NarrowSeconds.
    const float to = std::clamp(from, -ballBound, ballBound);
    if (to == from) return;
    swerve.SetCurrentPos({to, 0, 0});
    engine::Ref<engine::GameObject> moved(ball.Object());
    // Height and z are read afresh on each step, so the tween changes only x and does not undo
    // other movement. The reference is tested each time in case the ball is gone before the tween
    // ends.
    engine::TweenValue<float>(&ball, from, to, NarrowSeconds, [moved](float x) {
        if (moved) moved->SetLocalPosition({x, moved->LocalPosition().y, moved->LocalPosition().z});
    });
}

// Brings the scene in line with the plan: existing walls are only moved to their current slot,
// keeping number and colour, and missing ones are created. This works because an extension appends
// to the plan without reordering it.
void BonusManager::SyncWalls() {
    if (!splineComputer) return;
    const auto& planned = _layout.Walls();
    for (std::size_t i = 0; i < planned.size(); ++i) {
        if (i >= _bonusWallList.size()) {
            CreateWall(planned[i], static_cast<int>(i));
        } else if (_bonusWallList[i]) {
            _bonusWallList[i]->SetDistance(_layout.SlotDistance(static_cast<float>(planned[i].slot)));
        }
    }
}

void BonusManager::SetHighScoreObject() {
    if (!highScoreObject) return;
    const auto distance = _layout.HighScoreDistance();
    // No distance means there is no record to show, or none that the row reaches, so the marker is
    // hidden.
    if (!distance || !splineComputer || !highScoreObject->splinePositioner) {
        highScoreObject->Object().SetActive(false);
        return;
    }
    highScoreObject->splinePositioner->SetSpline(*splineComputer);
    highScoreObject->splinePositioner->SetDistance(*distance);
}

void BonusManager::SetBonusEndObjects() {
    if (!bonusEnd || !splineComputer) return;
    const float distance = _layout.EndDistance();
    bonusEnd->Initialize(distance, *splineComputer, isDefaultBonus, finishGradient.Evaluate(_layout.EndColorT()));
    const float spacing = _layout.Settings().distanceBetweenObjects;
    // Entry may call this again to move the end, so the subscription and the road piece are made
    // the first time only; the parts outside this block run on each call.
    if (!_isEndPlaced) {
        _isEndPlaced = true;
        bonusEnd->OnBonusEndEnter.Subscribe(this, &BonusManager::FireOnBonusEndInteraction);
        if (roadBlueprint) _bonusEndRoadHolder = engine::Instantiate(roadBlueprint, &Object());
        if (highScoreObject) highScoreObject->SetMaxDistance(distance - spacing);
    }
    if (_bonusEndRoadHolder)
        _bonusEndRoadHolder->Initialize(distance, *splineComputer, finishGradient.Evaluate(1),
                                        (spacing + _layout.Settings().podiumAdditionalDistance) * 0.5f);
}

// In the default variant the same wall is activated at start, again at entry and once more after
// an extension, so ActivateWall has to tolerate repeats.
void BonusManager::ActivateAllWalls() {
    for (const auto& wall : _bonusWallList)
        if (wall) wall->ActivateWall();
}

void BonusManager::JobDoneAll() {
    for (const auto& wall : _bonusWallList)
        if (wall) wall->JobDone();
}

// Depends on both the ball's number and the planned walls, so it is recomputed at entry after any
// extension.
void BonusManager::SetDecreaseValue() {
    const PlayerManager* ball = PlayerManager::Instance();
    _playerLevelNumber = ball ? ball->NumberLevel() : 0;
    _decreasePerWallAmount = _layout.DecreasePerWall(_playerLevelNumber);
}

void BonusManager::ChangeSplineToBonusSpline(double /*percent*/) {
    PlayerManager* ball = PlayerManager::Instance();
    // The entered flag is set only once all conditions hold, so an end-reached event that arrives
    // while the ball is not ready leaves the stage open to a later one.
    if (_isComputerChange || !ball || !ball->ReadyForBonus || !splineComputer) return;
    _isComputerChange = true;
    if (auto* camera = Singleton::Get<framework::CameraManager>()) {
        camera->ChangeEaseInOutTime(CameraEaseSeconds);
        camera->ChangeCameraState(framework::CameraStateHelper::Special2);
    }
    if (auto* state = framework::GameStateHandler::Instance()) state->ChangeGameState(framework::GameState::Bonus);
    if (engine::SplineFollower* follower = ball->Follower()) {
        // Percent 0 refers to the start of the bonus path, so it is set after the path has been
        // swapped and rebuilt.
        follower->SetSpline(*splineComputer);
        follower->Rebuild();
        follower->SetPercent(0);
    }
    NarrowBall(*ball);
    const BonusSettings& settings = _layout.Settings();
    ball->ApplyBonusSpeed(settings.playerSpeed + settings.playerAdditionalSpeed +
                          (isDefaultBonus ? 0 : settings.alternativeBonusPerkAmount));
    ball->OnBonusEnter();
    ActivateAllWalls();
    const GameManager* game = Game();
    if (!isDefaultBonus) {
        if (highScoreObject) highScoreObject->Initialize();
        // The marker runs in each alternative stage, but the default one starts it only if the
        // ball enters with a number above the record.
        if (_finishPowerValue > 0) ball->PlayAndGetFinishBonusParticles();
    } else if (highScoreObject && game && game->Record().highScore < ball->NumberLevel()) {
        highScoreObject->Initialize();
    }
    // The ball may have grown since the row was planned at start. LastNumber includes the trailing
    // walls: if they end at 48 and the ball has 50, they join the row, wall 56 is added and five
    // new ones follow. Walls, end and activation must then be brought up to date in this order.
    if (isDefaultBonus && ball->NumberLevel() > _layout.LastNumber()) {
        _layout.InstantiateExtraWallsForDefaultBonus(ball->NumberLevel());
        SyncWalls();
        SetBonusEndObjects();
        ActivateAllWalls();
    }
    SetDecreaseValue();
}

void BonusManager::FireOnWallInteraction(BonusWallBase& wall, bool isPlayerSuccess) {
    // Reports from walls outside this stage's list are ignored, as is anything after the stop.
    const bool known = std::ranges::any_of(_bonusWallList, [&wall](const auto& kept) { return kept.Get() == &wall; });
    if (!known || _isStopped) return;
    // Counted before the variant handler runs, so the handlers see the current wall included.
    ++_passedWallCount;
    if (isDefaultBonus)
        DefaultWallReport(wall, isPlayerSuccess);
    else
        AlternativeWallReport(wall, isPlayerSuccess);
}

void BonusManager::PayWall() {
    AddScore(BonusLayout::CoinsPerWall(UpgradeValues::CurrentIncomeValue(), _layout.Settings().moneyPerWallAmount));
}

void BonusManager::DefaultWallReport(BonusWallBase& wall, bool isPlayerSuccess) {
    if (isPlayerSuccess) {
        // The flying coins are display only; PayWall adds the score whether or not the callback is
        // set.
        if (spawnCoins) spawnCoins(wall.Object().Position(), _layout.Settings().moneyParticleCount);
        PayWall();
        // Remembers the last wall passed, which TakeRecord compares with the stored record.
        _successBonusNumber = wall.WallNumber;
        return;
    }
    StopAtWall(wall);
}

void BonusManager::StopAtWall(BonusWallBase& wall) {
    _isStopped = true;
    const float depth = wall.Depth();
    JobDoneAll();
    PlayerManager* ball = PlayerManager::Instance();
    if (ball) ball->StopAllMovement();
    // The record is taken before the ball is set back, so the alternative distance is measured
    // where the ball stopped.
    if (TakeRecord()) wall.PlayHighScoreParticle();
    if (ball) {
        StandBefore(*ball, wall, depth);
        ball->CloseText();
    }
    ScheduleBonusEnd(EndDelay);
}

void BonusManager::StandBefore(PlayerManager& ball, const BonusWallBase& wall, float depth) const {
    // A fast ball is met by a wall some way inside its blocks, where it would stay hidden: it is set back against
    // the wall's face.
    engine::SplineFollower* follower = ball.Follower();
    if (!follower || !splineComputer || !wall.splinePositioner) return;
    const float radius = ball.ScaleHandler() ? ball.ScaleHandler()->CurrentScaleAmount() : 0;
    // For a wall at 50 m with depth 4 and a ball radius of 1, the face position is 47 m. A ball at
    // 48.5 is moved back to 47, while one at 46 has not reached it and stays.
    const double face = wall.splinePositioner->Distance() - depth / 2 - radius;
    if (face > 0 && face < splineComputer->Length(0, follower->Percent()))
        follower->SetPercent(splineComputer->PercentAtDistance(face));
}

// Runs once per stage, because the flag set at its end keeps AlternativeWallReport from coming
// back. The speed change applies only if there was a power value, but the particles are swapped
// either way.
void BonusManager::EndPowerPhase() {
    PlayerManager* ball = PlayerManager::Instance();
    if (_finishPowerValue >= 1 && ball) {
        const BonusSettings& settings = _layout.Settings();
        const float to = settings.playerSpeed + settings.playerAdditionalSpeed - settings.alternativeBonusPerkAmount;
        engine::Ref<PlayerManager> target(*ball);
        engine::TweenValue<float>(this, settings.playerSpeed, to, PowerEndTweenSeconds, [target](float speed) {
            if (target) target->ApplyBonusSpeed(speed);
        });
    }
    if (ball) {
        ball->DestroyFinishParticles();
        ball->PlayAndGetShieldParticles();
    }
    _isBallPowerEnd = true;
}

void BonusManager::AlternativeWallReport(BonusWallBase& wall, bool isPlayerSuccess) {
    if (!_isBallPowerEnd) {
        // With a power value of 3, the first two walls pay whatever the success flag says. The
        // third makes the count 3, ends the phase and is judged on its own flag, as are the walls
        // after it. With a value of 0 the first wall ends the phase.
        if (_finishPowerValue != 0 && _passedWallCount < _finishPowerValue) {
            PayWall();
            return;
        }
        EndPowerPhase();
    }
    if (isPlayerSuccess) {
        PayWall();
        return;
    }
    StopAtWall(wall);
}

float BonusManager::BallDistance() const {
    const PlayerManager* ball = PlayerManager::Instance();
    return ball && splineComputer ? static_cast<float>(splineComputer->Length(0, ball->Percent())) : 0;
}

// The default variant compares the last wall passed with the record but stores the number the ball
// entered with; the alternative compares and stores metres. An equal result is no record, and
// nothing is saved then.
bool BonusManager::TakeRecord() {
    GameManager* game = Game();
    if (!game) return false;
    auto& record = game->Record();
    if (isDefaultBonus) {
        if (_successBonusNumber <= record.highScore) return false;
        record.highScore = _playerLevelNumber;
    } else {
        const float distance = BallDistance();
        if (distance <= record.highDistance) return false;
        record.highDistance = distance;
    }
    game->SaveRecord();
    return true;
}

void BonusManager::FireOnBonusEndInteraction(BonusEnd& end) {
    // A ball already stopped by a wall cannot also finish, and a second contact with the end is
    // ignored.
    if (_isStopped) return;
    _isStopped = true;
    JobDoneAll();
    PlayerManager* ball = PlayerManager::Instance();
    // The podium is passed only in the alternative variant; null tells the ball that there is
    // none.
    if (ball) ball->OnBonusEndHit(isDefaultBonus ? nullptr : end.ActivePodium());
    if (isDefaultBonus) {
        if (ball)
            if (auto* input = ball->Object().Get<framework::IInputController>()) input->SetDisableInput(true);
        if (TakeRecord()) end.PlayHighScoreParticle();
        ScheduleBonusEnd(EndDelay);
        if (ball) ball->CloseText();
        return;
    }
    // The stop sets Finished, when the win panel takes the level's coins: the reward paid after it is not multiplied
    // by the wheel, which offers a multiple of what the walls paid.
    if (ball) ball->StopAllMovement();
    // The podium always counts and pays, so the record is written whether or not the distance is a new best.
    if (GameManager* game = Game()) {
        auto& record = game->Record();
        const float distance = BallDistance();
        if (distance > record.highDistance) {
            record.highDistance = distance;
            end.PlayHighScoreParticle();
        }
        // Saturating keeps the count from overflowing into a negative number; BonusEnd uses it to
        // pick the next podium.
        record.levelEndCompleteCount = engine::SaturatingAdd(record.levelEndCompleteCount, 1);
    }
    AddScore(_layout.Settings().podiumReward);
    SaveRecord();
    // From here the chain is timed: the offer opens after OfferDelay, and the level's end is
    // scheduled once it closes or fails to open.
    engine::CallAfter(this, OfferDelay, &BonusManager::CallOffer);
    if (ball) ball->CloseText();
}

void BonusManager::CallOffer() {
    const auto* score = Singleton::Get<framework::ScoreManager>();
    // Null covers both an unset callback and one that opened no popup.
    engine::Event<>* closed =
        offerBonusFinished ? offerBonusFinished(score ? score->LevelScore() : 0, OfferMultiplier) : nullptr;
    // Without a popup the level still ends.
    if (!closed) {
        ScheduleBonusEnd(AfterOfferDelay);
        return;
    }
    closed->Subscribe(this, [this] { ScheduleBonusEnd(AfterOfferDelay); });
}

void BonusManager::ScheduleBonusEnd(double seconds) {
    // The first request wins: a later one, even with a shorter delay, changes nothing, so the
    // level is ended once.
    if (_isEndScheduled) return;
    _isEndScheduled = true;
    engine::CallAfter(this, seconds, &BonusManager::RunBonusEnd);
}

void BonusManager::RunBonusEnd() {
    if (Level* level = Level::Current()) level->EndLevel();
}

namespace {

// The two callbacks are listed although the stage copes without them: coins are still scored and
// the level still ends. The gradient and ballBound are plain values and have no entry.
const engine::Requires<BonusManager> bonusManagerNeeds([](const BonusManager& manager, engine::RequiredFields& field) {
    field("splineComputer", manager.splineComputer);
    field("splinePositioner", manager.splinePositioner);
    field("highScoreObject", manager.highScoreObject);
    field("bonusEnd", manager.bonusEnd);
    field("roadBlueprint", manager.roadBlueprint);
    field("bonusWallDefaultBlueprint", manager.bonusWallDefaultBlueprint);
    field("bonusWallAlternativeBlueprint", manager.bonusWallAlternativeBlueprint);
    field("spawnCoins", manager.spawnCoins);
    field("offerBonusFinished", manager.offerBonusFinished);
});

const engine::Requires<BonusHolder> bonusHolderNeeds([](const BonusHolder& holder, engine::RequiredFields& field) {
    field("bonusManagerBlueprint", holder.bonusManagerBlueprint);
    field("constructPositioner", holder.constructPositioner);
});

}  // namespace

}  // namespace gameplay
