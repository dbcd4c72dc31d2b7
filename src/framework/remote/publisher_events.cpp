/*
 * Reports level starts, completions, fails and custom events to the publisher and the studio's
 * tracker, and decides when a level end should ask for a review or an interstitial. Each level
 * report stores the level first, because the tracker's calls carry no level number. A start then
 * looks for an attribution token, and a completion runs the review check. Switches and thresholds
 * come from the cached remote values. Prompts and advertisements are not shown here: events are
 * raised for the advertising layer.
 */
#include "framework/remote/publisher_events.h"

#include "engine/core/stored_settings.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "framework/save/stored_switches.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/studio/halvex_event_tracker.h"

namespace framework {
namespace {

constexpr std::string_view DebugPrefix = "DEBUG_";

/// The level of the latest report, which the studio's tracker reads.
void RememberLevel(int levelIndex) {
    engine::StoredSettings::SetInt(StoredSettingKeys::CurrentLevel, levelIndex);
}

// Only an exact milestone with a token sends one: starting level 20 does, 21 does not, and
// starting 20 again sends it again. Without the core or its adapter the token is dropped.
void CheckAttributionLevel(int levelIndex) {
    const auto tokens = PublisherEvents::AttributionDict();
    const auto token = tokens.find(levelIndex);
    if (token == tokens.end()) return;
    const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    if (core && core->AttributionTundrelAdapter) core->AttributionTundrelAdapter->TrackAttributionEvent(token->second);
}

// Integers go first, then doubles, then strings, so a key used under two types is set twice. The
// custom string is left out.
publisher::Params ConvertToParams(const HalvexParams& params) {
    publisher::Params converted = publisher::Params::New();
    for (const auto& [key, value] : params.intVals) converted.Set(key, value);
    for (const auto& [key, value] : params.doubleVals) converted.Set(key, value);
    for (const auto& [key, value] : params.stringVals) converted.Set(key, value);
    return converted;
}

// The start level is included: at 3, level 2 is refused and level 3 passes. With the switch off,
// the start level is not even read.
bool PassesInterstitialGate(bool isEnabled, int levelIndex) {
    return isEnabled && levelIndex >= PublisherEvents::InterAdStartLevelNumber();
}

}  // namespace

void PublisherEvents::LevelStarted(int levelIndex) {
    RememberLevel(levelIndex);
    publisher::Tundrel::LevelStarted(levelIndex, std::to_string(levelIndex));
    publisher::HalvexInGameEventManager::LevelStarted();
    CheckAttributionLevel(levelIndex);
}

// The review check runs last, so the completion is reported before the rate event. The
// interstitial is a separate call, left to the caller.
void PublisherEvents::LevelCompleted(int levelIndex) {
    RememberLevel(levelIndex);
    publisher::Tundrel::LevelCompleted(levelIndex, std::to_string(levelIndex));
    publisher::HalvexInGameEventManager::LevelCompleted();
    CheckRateUs(levelIndex);
}

void PublisherEvents::LevelFailed(int levelIndex) {
    RememberLevel(levelIndex);
    // The studio hears of a fail before the publisher, unlike the other two reports.
    publisher::HalvexInGameEventManager::LevelFailed();
    publisher::Tundrel::LevelFailed(levelIndex, std::to_string(levelIndex));
}

void PublisherEvents::HalvexEvent(std::string_view key, const std::optional<HalvexParams>& param, bool decreaseLevel) {
    int level = -1;
    // With 7 in the record the event carries level 8, or 7 when decreaseLevel is set.
    if (const GameManager* game = Singleton::Get<GameManager>()) {
        const int completed = game->Record().levelNumber;
        level = decreaseLevel ? completed : engine::SaturatingAdd(completed, 1);
    }
    if (param) {
        const publisher::Params converted = ConvertToParams(*param);
        publisher::Tundrel::Event(std::string(key), level, &converted, "");
    } else {
        publisher::Tundrel::Event(std::string(key), level, nullptr, "");
    }
}

void PublisherEvents::HalvexEventDebug(std::string_view key, const std::optional<HalvexParams>& param,
                                       bool decreaseLevel) {
    if (PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableAdsDebug, false))
        HalvexEvent(std::string(DebugPrefix) + std::string(key), param, decreaseLevel);
}

// With levels 2 and 6, completing 2 brings the first request and completing 6 the second. The
// greater-than branches catch up when the exact level passed without a request, and the saved
// flags then stop them from repeating it.
void PublisherEvents::CheckRateUs(int levelIndex) {
    GameManager* game = Singleton::Get<GameManager>();
    if (!game) return;
    const int first = ReviewShowLevelNumber();
    const int second = ReviewShowLevelNumber2();
    if (levelIndex == first || (levelIndex > first && !game->Record().ratingPopupShown)) RateUs(*game, 0);
    // Both levels default to 2, which makes first < second false, so the second request stays off
    // until a larger number is configured.
    if (first < second && (levelIndex == second || (levelIndex > second && !game->Record().ratingPopupShownSecondTime)))
        RateUs(*game, 1);
}

// The flag is set and saved after the subscribers have run, so they still see the old value. A
// tryCount other than 0 or 1 raises the request and saves, but marks nothing.
void PublisherEvents::RateUs(GameManager& gameManager, int tryCount) {
    HalvexEvent(MonetizationEventKeys::RateUs, std::nullopt, false);
    OnReviewRequested().Raise();
    if (tryCount == 1)
        gameManager.Record().ratingPopupShownSecondTime = true;
    else if (tryCount == 0)
        gameManager.Record().ratingPopupShown = true;
    gameManager.SaveRecord();
}

void PublisherEvents::PlayInterAdOnLevelCompleted(int levelIndex) {
    if (PassesInterstitialGate(EnableInterAdOnLevelCompleted(), levelIndex)) OnInterstitialWanted().Raise();
}

void PublisherEvents::PlayInterAdOnNextLevelButtonClicked(int levelIndex) {
    if (PassesInterstitialGate(EnableInterAdOnNextButtonClicked(), levelIndex)) OnInterstitialWanted().Raise();
}

int PublisherEvents::ReviewShowLevelNumber() {
    return PublisherExtension::GetRemoteInt(MonetizationRemoteKeys::StoreReviewShowLevelNumber,
                                            DefaultValueKeys::StoreReviewShowLevelNumber);
}

int PublisherEvents::ReviewShowLevelNumber2() {
    return PublisherExtension::GetRemoteInt(MonetizationRemoteKeys::StoreReviewShowLevelNumber2,
                                            DefaultValueKeys::StoreReviewShowLevelNumber);
}

bool PublisherEvents::EnableInterAdOnLevelCompleted() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableInterAdOnLevelCompleted,
                                             DefaultValueKeys::EnableInterAdOnLevelCompleted);
}

bool PublisherEvents::EnableInterAdOnNextButtonClicked() {
    return PublisherExtension::GetRemoteBool(MonetizationRemoteKeys::EnableInterAdOnNextLevelButtonClicked,
                                             DefaultValueKeys::EnableInterAdOnNextLevelButtonClicked);
}

int PublisherEvents::InterAdStartLevelNumber() {
    return PublisherExtension::GetRemoteInt(MonetizationRemoteKeys::InterAdStartLevelNumber,
                                            DefaultValueKeys::InterAdStartLevelNumber);
}

// Built afresh on each call, so a token assigned at run time is found at the next level start.
std::map<int, std::string> PublisherEvents::AttributionDict() {
    std::map<int, std::string> tokens;
    const std::pair<int, const std::string*> milestones[] = {{10, &AttributionKeys::AttributionLevel10},
                                                             {20, &AttributionKeys::AttributionLevel20},
                                                             {30, &AttributionKeys::AttributionLevel30},
                                                             {40, &AttributionKeys::AttributionLevel40},
                                                             {50, &AttributionKeys::AttributionLevel50}};
    for (const auto& [level, token] : milestones)
        if (!token->empty()) tokens.emplace(level, *token);
    return tokens;
}

// The event is allocated once and never freed, so a subscriber that leaves during program exit
// still finds it alive.
engine::Event<>& PublisherEvents::OnReviewRequested() {
    static auto& event = *new engine::Event<>;
    return event;
}

engine::Event<>& PublisherEvents::OnInterstitialWanted() {
    static auto& event = *new engine::Event<>;
    return event;
}

}  // namespace framework
