#pragma once

#include "ads/wrapper/prelude.h"
#include "publisher/core/open_response.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ads {

/// One slot of a post-bid section joined with its unit id.
struct PostbidResolvedUnit {
    bool Enabled = true;
    int Order = 0;
    double Multiplier = 1.0;
    int MaxRetry = 1;
    int MaxConsecutiveFailCycles = 0;
    std::string AdUnitId;
    std::string PostbidAdUnitName;
};

struct PostbidResolvedChain {
    bool Enabled = false;
    bool DisableUnitAfterConsecutiveFailCycles = false;
    std::vector<PostbidResolvedUnit> Units;

    /// The chain of a section of the ad configuration, or nothing when it is off or names no usable slot.
    /// `postbidChainKey` is "postbid_interstitial" or "postbid_rewarded".
    static std::optional<PostbidResolvedChain>
    TryFromAdChain(const std::optional<publisher::PostbidAdunitsConfig>& section, const std::string& idA,
                   const std::string& idB, const std::string& idC, const std::string& postbidChainKey);
};

/// One live unit of a chain.
struct PostBidAdUnitState {
    int Index = 0;
    std::string Id;
    bool IsActive = true;
    double LastECPM = 0;  ///< Dollars per thousand impressions of its last load.
    int RetryAttempts = 0;
    int MaxRetryCount = 1;  ///< -1 for no limit.
    int ConsecutiveFailCycles = 0;
    int MaxConsecutiveFailCycles = 0;  ///< -1 for no limit; 0 when units are never switched off.
    double FloorMultiplier = 1;
    std::string PostbidAdUnitName;
};

struct PostBidConfig {
    bool PostBidEnabled = false;
    bool DisableUnitAfterConsecutiveFailCycles = false;
    std::vector<PostBidAdUnitState> Units;

    bool IsFlowActive() const { return PostBidEnabled && !Units.empty(); }
};

/// A chain of up to three units whose price floors rise along it: once unit i has loaded at some eCPM, unit i+1 is
/// asked for at that eCPM times its multiplier. It remembers where the next cycle starts and how often each unit may
/// retry. Main thread only.
class PostBidAdUnitManager {
public:
    static constexpr int UnlimitedRetries = -1;
    static constexpr int UnlimitedConsecutiveFailCycles = -1;
    static constexpr std::string_view Tag = "POSTBID";

    using ReadyTest = std::function<bool(const std::string& adUnitId)>;
    /// Unit id, parameter key, floor text.
    std::function<void(const std::string&, const std::string&, const std::string&)> OnApplyFloorPrice;

    /// Null without a chain or without an enabled unit that has an id.
    static std::unique_ptr<PostBidAdUnitManager> Create(const std::optional<PostbidResolvedChain>& chain);

    explicit PostBidAdUnitManager(const PostBidConfig& config) : _config(config) {}

    const PostBidConfig& Config() const { return _config; }
    std::map<std::string, bool>& AdUnitStatus() { return _adUnitStatus; }

    PostBidAdUnitState* GetUnit(const std::string& adUnitId);
    PostBidAdUnitState* GetNextUnit(const PostBidAdUnitState& unit);
    PostBidAdUnitState* GetPreviousUnit(const PostBidAdUnitState& unit);
    PostBidAdUnitState* GetFirstUnit();
    PostBidAdUnitState* GetChainFirstUnit();
    PostBidAdUnitState* UnitAt(int index);
    bool IsFirstUnit(const std::string& adUnitId) const;
    PostBidAdUnitState* GetHighestPriorityReadyUnit(const ReadyTest& isReady);
    PostBidAdUnitState* GetAnyReadyUnit(const ReadyTest& isReady);
    /// The floor, with two decimals, derived from the previous unit's last eCPM; none for the first unit.
    std::optional<std::string> TryGetFloorPrice(const PostBidAdUnitState* unit) const;
    void LoadWithEcpmFloor(const std::string& adUnitId, const std::function<void(const std::string&)>& loadAdFunc);
    bool IsEcpmValid(const PostBidAdUnitState& unit, double ecpm) const;
    void UpdateLastEcpm(PostBidAdUnitState* unit, double ecpm);
    bool IsUnitDisabledDueToConsecutiveFails(const PostBidAdUnitState& unit) const;
    void AddConsecutiveFailCycle(PostBidAdUnitState& unit);
    void ResetEcpm(PostBidAdUnitState& unit) { unit.RetryAttempts = 0; }
    /// Counts one retry; false, with the count back at 0, once the budget is used up. The first unit never runs out.
    bool HasRetryAttemptsLeft(PostBidAdUnitState* unit);
    void ResetCycle();
    void SetCycleStartUnit(const std::string& adUnitId);
    int CycleStartIndex() const { return _cycleStartIndex; }

private:
    PostBidConfig _config;
    std::map<std::string, bool> _adUnitStatus;
    int _cycleStartIndex = 0;
};

}  // namespace ads
