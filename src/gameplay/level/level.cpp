/*
 * Takes a level from scene set-up to its win. Creation gathers collectables and enemies by their
 * percent, the start step applies the remote look and the distance-based scale to those lists, and
 * from then on the subscribed game states drive it: InGame begins the run, Bonus changes sound and
 * fog. `EndLevel` saves the win and passes control to `levelEndChain` or, after a delay, to
 * `ShowProgressUI`. The scale depends on creation having filled and sorted the lists first, and
 * two flags keep the start and the end from running twice.
 */
#include "gameplay/level/level.h"

#include "engine/render/render_settings.h"
#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/general_helper.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_events.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "gameplay/collectables/collectable_controller.h"
#include "gameplay/effects/play_fx.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/upgrades/upgrade_values.h"

#include <algorithm>

namespace gameplay {
namespace {

using framework::GameManager;
using framework::GameState;
using framework::GameStateHandler;
using framework::GeneralHelper;
using framework::RemoteKeys;
using framework::Singleton;

constexpr int ScaleVariableCount = 6;

/// By percent; equal percents keep their scene order.
template <class T>
void SortByPercent(std::vector<T*>& list) {
    // The percent is read once per item and paired with its index. Pairs compare by index when
    // percents tie, which keeps scene order although the sort itself is not stable: percents 0.4,
    // 0.2, 0.4 come out as items 1, 0, 2.
    std::vector<std::pair<double, std::size_t>> keys;
    keys.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) keys.emplace_back(list[i]->Percent(), i);
    std::ranges::sort(keys);
    std::vector<T*> sorted;
    sorted.reserve(keys.size());
    for (const auto& key : keys) sorted.push_back(list[key.second]);
    list = std::move(sorted);
}
constexpr int DefaultOrdinalCap = 100;
constexpr int DefaultPassCap = 5;

/// The six parameters of the distance-based random scale, with the remote list's entries over their defaults.
struct RandomScaleVariables {
    bool byOrdinal = true;
    int ordinalCap = DefaultOrdinalCap;
    // Divides the ordinal into steps. It starts as the random list's length unless the remote list
    // replaces it, and 0 turns the whole scale off, even when steps are counted by pass.
    int period = 0;
    int passCap = DefaultPassCap;
    double enemyMultiplier = 1;
    double collectableMultiplier = 1;

    static RandomScaleVariables Read(int randomListLength) {
        RandomScaleVariables read;
        read.period = randomListLength;
        const auto map =
            GeneralHelper::SetRemoteVariables(RemoteKeys::DistanceBasedRandomScaleVariables, ScaleVariableCount, "");
        // Writes a field only when the remote map holds its position, so a partial list overrides
        // some parameters and leaves the others at their defaults.
        const auto at = [&](int position, auto& value, auto convert) {
            if (const auto found = map.find(position); found != map.end()) value = convert(found->second);
        };
        at(0, read.byOrdinal, [](float v) { return GeneralHelper::ConvertToBool(v); });
        at(1, read.ordinalCap, [](float v) { return engine::Saturate<int>(v); });
        at(2, read.period, [](float v) { return engine::Saturate<int>(v); });
        at(3, read.passCap, [](float v) { return engine::Saturate<int>(v); });
        at(4, read.enemyMultiplier, [](float v) { return static_cast<double>(v); });
        at(5, read.collectableMultiplier, [](float v) { return static_cast<double>(v); });
        return read;
    }
};

}  // namespace

Level* Level::Current() {
    return Singleton::Get<Level>();
}

// Asked at creation and again when the scale is applied. If the answer turned from false to true
// in between, the lists would be empty and the scale would change nothing.
bool Level::UseDistanceBasedRandomScale() {
    return framework::PublisherExtension::GetRemoteBool(RemoteKeys::UseDistanceBasedRandomScale, true);
}

void Level::OnCreate() {
    engine::RenderSettings::Current().fog = true;
    if (!UseDistanceBasedRandomScale()) return;
    for (CollectableController* collectable : Object().GetAllInChildren<CollectableController>())
        (collectable->ForSideRoad() ? _sideRoadCollectables : _mainRoadCollectables).push_back(collectable);
    // The scale stops at the first collectable beyond an enemy, so this list has to be in
    // ascending order.
    SortByPercent(_mainRoadCollectables);
    _enemies = Object().GetAllInChildren<EnemyBase>();
    SortByPercent(_enemies);
}

void Level::OnStart() {
    _isStarted = true;
    if (GameStateHandler* state = GameStateHandler::Instance()) {
        // The change to Init comes before the subscription, so a notice raised inside that call
        // does not reach this level.
        state->ChangeGameState(GameState::Init);
        state->OnGameStateChanged.Subscribe(this, &Level::OnGameStateChanged);
    }
    CheckRemote();
    ApplyDistanceBasedRandomScale();
}

void Level::OnDisable() {
    if (GameStateHandler* state = GameStateHandler::Instance()) state->OnGameStateChanged.Unsubscribe(this);
}

// Adds to the amounts already there, so a second call on the same level would scale it again; the
// start step calls it once.
void Level::ApplyDistanceBasedRandomScale() {
    if (!UseDistanceBasedRandomScale()) return;
    const GameManager* game = Singleton::Get<GameManager>();
    int pass = 0, levelNumber = 0, ordinal = 0;
    if (!game || !game->CheckRandomLevelDivisionValueAndNumber(pass, levelNumber, ordinal, true)) return;
    int designed = 0, randomLength = 0;
    game->GetLevelListCounts(designed, randomLength);
    const auto variables = RandomScaleVariables::Read(randomLength);
    if (variables.period == 0) return;
    // Integer division groups the ordinals: with period 10 and cap 100, ordinal 25 gives 25 / 10 +
    // 1 = 3, and ordinal 250 is held at 100 and gives 11. Counted by pass, pass 7 with cap 5 gives
    // 5.
    const int step = variables.byOrdinal ? std::min(ordinal, variables.ordinalCap) / variables.period + 1
                                         : std::min(pass, variables.passCap);
    const int w = engine::RoundToInt(variables.collectableMultiplier * step);
    const int mainCount = static_cast<int>(_mainRoadCollectables.size());
    // The highest reachable level grows by what the main road now adds: w = 3 over 20 collectables
    // raises it by 60. Side roads gain the same w each but are not counted here.
    maxPlayerLevel += static_cast<float>(w) * static_cast<float>(mainCount);
    for (CollectableController* collectable : _mainRoadCollectables) collectable->IncreaseAmount(w);
    for (CollectableController* collectable : _sideRoadCollectables) collectable->IncreaseAmount(w);
    const int e = engine::RoundToInt(variables.enemyMultiplier * step);
    for (EnemyBase* enemy : _enemies)
        for (const CollectableController* collectable : _mainRoadCollectables) {
            // An enemy gains e for each main-road collectable at or before its own percent. With e
            // = 2, collectables at 0.1, 0.3 and 0.6 and an enemy at 0.3, two count, so both the
            // enemy and `maxPlayerLevel` rise by 4.
            if (collectable->Percent() > enemy->Percent()) break;
            enemy->numberLevel = engine::SaturatingAdd(enemy->numberLevel, e);
            maxPlayerLevel += static_cast<float>(e);
        }
}

void Level::OnGameStateChanged(GameState state) {
    if (state == GameState::Bonus) {
        PlayFx::PlaySfx(BonusEntrySound, false);
        engine::RenderSettings::Current().fog = false;
    } else if (state == GameState::InGame)
        StartLevel();
}

void Level::StartLevel() {
    // InGame may be entered more than once in a run; the event and the report belong to the first
    // entry.
    if (_isGameStarted) return;
    _isGameStarted = true;
    OnLevelStartedAction.Raise();
    const GameManager* game = Singleton::Get<GameManager>();
    framework::PublisherEvents::LevelStarted(game ? game->Record().levelNumber + 1 : 1);
}

void Level::EndLevel() {
    if (_isLevelEnd) return;
    _isLevelEnd = true;
    GameManager* game = Singleton::Get<GameManager>();
    // Read before the save actions run, so nothing they do to the record can alter the number
    // reported for this win.
    const int levelIndex = game ? game->Record().levelNumber + 1 : 1;
    if (game && game->uiManager) game->uiManager->AdjustWinEvent(levelIndex);
    if (game) game->ExecuteWinCaseSaveActions();
    // A chain replaces the delayed call entirely: it has to call `ShowProgressUI` itself, or the
    // win panel and `OnWinAction` never come from here.
    if (levelEndChain)
        levelEndChain();
    else
        engine::CallAfter(this, WinPanelDelay, &Level::ShowProgressUI);
}

void Level::ShowProgressUI() {
    UpgradeValues::ChangeCurrentExtraStartLevelValue(0);
    if (const GameManager* game = Singleton::Get<GameManager>(); game && game->uiManager)
        game->uiManager->ShowWinCase();
    OnWinAction.Raise();
}

namespace {

const engine::Requires<Level> levelNeeds([](const Level& level, engine::RequiredFields& field) {
    field("roadRenderer", level.roadRenderer);
    field("skyboxMaterial", level.skyboxMaterial);
    field("roadMaterial", level.roadMaterial);
    field("sideMaterial", level.sideMaterial);
    field("levelEndChain", level.levelEndChain);
});

}  // namespace

}  // namespace gameplay
