#pragma once

#include "ads/wrapper/px_advertisement_manager.h"

#include <optional>
#include <string>
#include <utility>

namespace ads {

/// A full-screen format's way to its units. Each step asks it once which route the step takes (the format's post-bid
/// chain, its High, Mid and Normal units, or its plain unit) and it runs that route's part of the step; what every
/// route shares (logs, records, trackers, events) stays with the format's callbacks. A channel is made for each step
/// and holds nothing of its own.
class PXAdvertisementManager::Channel {
public:
    enum class Route { PostBid, BidFloor, Plain };

    Channel(PXAdvertisementManager& wrapper, platform::AdFormat format) : _wrapper(wrapper), _format(format) {}

    /// The route of the format's requests, readiness and shows.
    Route Current();
    /// The route of a callback about one unit: the chain while one runs, else the plain unit by its id, else the bid
    /// floor.
    Route Of(const std::string& unitId);

    /// The unit that the first load asks for; empty asks for the chain's first unit.
    std::string FirstUnit();
    /// The unit that a request asks for, counting the cycle that it starts; none when a chain has no unit to ask for.
    std::optional<std::string> Resolve(std::string unitId);
    void Load(const std::string& unitId);
    /// The unit that readiness answers for, and whether it is ready.
    std::pair<std::string, bool> Readiness();
    /// The unit that a show asks for; none when nothing is shown.
    std::optional<std::string> UnitToShow();
    /// After a failed load's wait.
    void Retry(const std::string& unitId);

    void Loaded(const std::string& unitId, const platform::AdInfo& info);
    void LoadFailed(const std::string& unitId);
    void Displayed(const std::string& unitId);
    /// True when another show or a request for a waiting show answers the failure, so none is reported yet.
    bool DisplayFailed(const std::string& unitId);
    void Hidden(const std::string& unitId);
    void RewardReceived(const std::string& unitId);

private:
    bool IsRewarded() const { return _format == platform::AdFormat::Rewarded; }
    const std::string& PlainUnit() const;
    const std::string& HighUnit() const;
    bool IsReady(const std::string& unitId) const;
    /// Only the interstitial keeps a flag for its plain unit; the rewarded one asks the network.
    void SetPlainReady(bool isReady);
    /// The plain unit was shown or could not be: it is asked for again at once.
    void RefillPlain();

    PXAdvertisementManager& _wrapper;
    platform::AdFormat _format;
};

inline PXAdvertisementManager::Channel PXAdvertisementManager::ChannelOf(platform::AdFormat format) {
    return {*this, format};
}

}  // namespace ads
