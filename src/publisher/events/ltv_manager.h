#pragma once

#include "engine/core/task.h"
#include "publisher/requests/base_data.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace publisher {

/// The player's lifetime ad revenue, conversion value and purchase revenue, kept in the stored settings.
class LtvManager {
public:
    static LtvManager& GetInstance();

    float LifeTimeRevenue = 0;  ///< Dollars.
    int ConversionValue = -1;
    float IapLifetimeRevenue = 0;  ///< Dollars.
    bool IsBuyer = false;

    /// One paid impression.
    void UpdateRevenue(float revenue);
    void UpdateConversionValue(int value);
    void UpdateIAPRevenue(float revenue);

private:
    LtvManager();
};

/// Attribution tokens of the milestones; settings of the build, all empty in this game.
struct AttributionTokens {
    static inline std::string FullScreenWatched_10, FullScreenWatched_25, FullScreenWatched_50;
    static inline std::string Level_20, Level_50, Level_100, Level_200, Level_300, Level_500, Level_1000;
    static inline std::string RewardedWatched_10, RewardedWatched_25, RewardedWatched_50;
    static inline std::string Timespend_30, Timespend_60, Timespend_120, Timespend_210;
    static inline std::string Revenue_1, Revenue_2, Revenue_5, Revenue_10, Ds_payment;
};

/// Sends attribution tokens at fixed milestones and when a server-written condition holds.
class PentraxEventUtils {
public:
    static constexpr std::string_view Tag = "[PentraxEventUtils]";
    static constexpr std::string_view KeySentTokens = "PX_Sent_Tokens";
    static constexpr std::string_view KeyPlayTimeCounter = "PX_PlayTime_Counter_v2";

    static PentraxEventUtils& GetInstance();

    void SendLevelEvents(int level);
    void SendInterstitialEvents();
    void SendRewardedEvents();
    void SendRevenueEvents(float revenue);
    void SendTimeSpendEvents(std::int64_t minutes);
    void CheckDynamicEvents();
    /// Runs on the core; the next counter change checks what arrived.
    engine::Task<> FetchTokenLogicsFromEndpoint(engine::Lifetime owner);
    static std::int64_t GetTimeSpentInMinutes();

    void SetDynamicEvents(std::vector<Events> events) { _dynamicEvents = std::move(events); }
    const std::set<std::string, std::less<>>& SentTokens() const { return _sentTokens; }

private:
    PentraxEventUtils();
    void SendToAttribution(const std::string& token);
    void SendViewEvents(std::string_view totalKey, std::string_view sessionKey,
                        const std::array<const std::string*, 3>& tokens);
    void SaveSentTokens();

    std::vector<Events> _dynamicEvents;
    std::set<std::string, std::less<>> _sentTokens;
    bool _dynamicEventsLoggedOnce = false;
    bool _hasProcessedAppLaunch = false;
    std::array<const std::string*, 4> _playTimeTokens;
    std::array<int, 4> _playTimes = {30, 60, 120, 210};
};

}  // namespace publisher
