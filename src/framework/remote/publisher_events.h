#pragma once

#include "engine/core/event.h"
#include "framework/remote/halvex_params.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace framework {

class GameManager;

/// The game's level reports and custom analytics events, and the review prompt and interstitials that level ends
/// bring. `levelIndex` is the level number that the player sees.
class PublisherEvents {
public:
    static void LevelStarted(int levelIndex);
    static void LevelCompleted(int levelIndex);
    static void LevelFailed(int levelIndex);

    /// At level `levelNumber` + 1 of the record, or `levelNumber` when `decreaseLevel` is set; -1 without a game.
    static void HalvexEvent(std::string_view key, const std::optional<HalvexParams>& param = std::nullopt,
                            bool decreaseLevel = false);
    /// The same with "DEBUG_" before the key, only while the remote ads debugging is on.
    static void HalvexEventDebug(std::string_view key, const std::optional<HalvexParams>& param = std::nullopt,
                                 bool decreaseLevel = false);

    static void CheckRateUs(int levelIndex);
    static void RateUs(GameManager& gameManager, int tryCount);
    static void PlayInterAdOnLevelCompleted(int levelIndex);
    static void PlayInterAdOnNextLevelButtonClicked(int levelIndex);

    static int ReviewShowLevelNumber();
    static int ReviewShowLevelNumber2();
    static bool EnableInterAdOnLevelCompleted();
    static bool EnableInterAdOnNextButtonClicked();
    static int InterAdStartLevelNumber();

    /// Level number to attribution token, for the milestones whose token is set.
    static std::map<int, std::string> AttributionDict();

    /// Where the advertising layer joins: the review prompt, and an interstitial at a level end that passed the
    /// remote gates. The ads manager subscribes while it exists.
    static engine::Event<>& OnReviewRequested();
    static engine::Event<>& OnInterstitialWanted();
};

}  // namespace framework
