// The wrapper's steps for a format that runs a post-bid chain.
#include "ads/wrapper/pentrax_ad_network_ids.h"
#include "ads/wrapper/px_advertisement_manager.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"

namespace ads {
namespace {

using platform::AdFormat;

// Writes under the chain's own tag, so these steps can be followed in the log together with the
// chain's messages.
void Note(const std::string& message) {
    publisher::TundrelLog::Log(PostBidAdUnitManager::Tag, message);
}

bool IsRewarded(AdFormat format) {
    return format == AdFormat::Rewarded;
}

}  // namespace

// Every format but Rewarded gets the interstitial's state, Banner included, which is why
// PostBidChain turns Banner away before it calls this.
PXAdvertisementManager::PostBidFormat& PXAdvertisementManager::PostBid(AdFormat format) {
    return IsRewarded(format) ? _rewardedPostBid : _interstitialPostBid;
}

// Null means that the format takes another route: it is a banner, no manager was created, or its
// configuration has the chain turned off. PostBidLoaded, PostBidRetry and the other steps below
// dereference the manager without a test, so call them only while this returns a chain.
PostBidAdUnitManager* PXAdvertisementManager::PostBidChain(AdFormat format) {
    if (format == AdFormat::Banner) return nullptr;
    PostBidAdUnitManager* chain = PostBid(format).manager.get();
    return chain && chain->Config().PostBidEnabled ? chain : nullptr;
}

void PXAdvertisementManager::SetUpPostBid() {
    const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    // With no core there is no configuration, and each chain is then resolved from an empty
    // optional and the three built-in unit ids.
    const publisher::AdConfig* config = core ? &core->GetOpenResponse().ad_config : nullptr;
    using Ids = PentraxAdNetworkIDs;
    _interstitialPostBid.manager = PostBidAdUnitManager::Create(PostbidResolvedChain::TryFromAdChain(
        config ? config->postbid_interstitial : std::nullopt, Ids::PostbidInterstitialAndroidAdunitA,
        Ids::PostbidInterstitialAndroidAdunitB, Ids::PostbidInterstitialAndroidAdunitC, "postbid_interstitial"));
    _rewardedPostBid.manager = PostBidAdUnitManager::Create(PostbidResolvedChain::TryFromAdChain(
        config ? config->postbid_rewarded : std::nullopt, Ids::PostbidRewardedAndroidAdunitA,
        Ids::PostbidRewardedAndroidAdunitB, Ids::PostbidRewardedAndroidAdunitC, "postbid_rewarded"));
    // Runs after both managers exist, since it hooks into them. It takes the manager directly and
    // not through PostBidChain, so a chain that is turned off gets its hook as well. The format is
    // captured by value because the loop variable ends before the hook is called.
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        if (PostBidAdUnitManager* chain = PostBid(format).manager.get())
            chain->OnApplyFloorPrice = [this, format](const std::string& unit, const std::string& key,
                                                      const std::string& floor) {
                _mediation.SetAdUnitExtraParameter(format, unit, key, floor);
                Note(fmt::format("Applied {} eCPM floor: unit {} : {}$",
                                 IsRewarded(format) ? "rewarded" : "interstitial", unit, floor));
            };
}

// Serves the shows that the chain starts by itself, and gives them the placement of the last show
// the game asked for.
void PXAdvertisementManager::ShowUnit(AdFormat format, const std::string& unitId) {
    _mediation.Show(format, unitId, _showPlacement);
}

// Marks the unit as loaded, answers a show that waits for it, stores its eCPM, and then either
// requests the next unit or ends the cycle. Each load so leads to the next request, and the chain
// climbs one unit at a time.
void PXAdvertisementManager::PostBidLoaded(AdFormat format, const std::string& unitId, const platform::AdInfo& info) {
    PostBidFormat& postBid = PostBid(format);
    PostBidAdUnitManager& chain = *postBid.manager;
    const char* kind = IsRewarded(format) ? "Rewarded" : "Interstitial";
    UnitStatus(format)[unitId] = true;
    bool isShownNow = false;
    // Both tests are needed: a different unit's load leaves the show waiting for the one it asked
    // for.
    if (postBid.isShowPending && postBid.pendingUnit == unitId) {
        postBid.isShowPending = false;
        postBid.pendingUnit.clear();
        // Set before ShowUnit, so that a display failure reported during that call already finds
        // the show marked as one that waited.
        postBid.isServingPendingShow = true;
        Note(fmt::format("{} pending show: unit {} loaded. Showing now", kind, unitId));
        ShowUnit(format, unitId);
        isShownNow = true;
    }
    PostBidAdUnitState* unit = chain.GetUnit(unitId);
    if (unit) {
        // Revenue is for one impression and eCPM is for a thousand: 0.004 becomes 4.00.
        const double ecpm = info.revenue * 1000;
        // Tested before UpdateLastEcpm stores the new value. A drop is only logged, for instance
        // 4.00 against a previous 5.00; the chain goes on as usual.
        if (const PostBidAdUnitState* previous = chain.GetPreviousUnit(*unit);
            previous && !chain.IsEcpmValid(*unit, ecpm))
            Note(fmt::format("{}eCPM dropped. unit[{}] {:.2f} <= prev {:.2f}", IsRewarded(format) ? "Rewarded " : "",
                             unit->Index, ecpm, previous->LastECPM));
        chain.UpdateLastEcpm(unit, ecpm);
    }
    const auto ready = [&] {
        if (!IsRewarded(format)) _isInterstitialReady = true;
    };
    // The ad is already on its way to the screen, so no next unit is requested here; PostBidHidden
    // refills after the close.
    if (isShownNow) return ready();
    // An id that the chain does not hold gives no next unit and falls to the last branch. When
    // next is set, unit is set too, so the messages below can use both.
    PostBidAdUnitState* next = unit ? chain.GetNextUnit(*unit) : nullptr;
    // A disabled next unit ends the cycle; the units after it are not tried in its place.
    if (next && chain.IsUnitDisabledDueToConsecutiveFails(*next)) {
        Note(fmt::format("{}oaded unit[{}] {}. Next unit[{}] {} disabled (consecutive fails). Not requesting",
                         IsRewarded(format) ? "Rewarded l" : "L", unit->Index, unit->Id, next->Index, next->Id));
        ready();
        chain.ResetCycle();
    } else if (next) {
        Note(IsRewarded(format) ? fmt::format("Requesting next rewarded unit: [{}] {}", next->Index, next->Id)
                                : fmt::format("Loaded unit[{}] {}. Requesting next unit[{}] {}", unit->Index, unit->Id,
                                              next->Index, next->Id));
        Request(format, next->Id);
    } else {
        ready();
        chain.ResetCycle();
    }
}

// Asks for the same unit while it has retries left. After that it drops back one unit: if that one
// is ready it serves a waiting show or is simply kept, and if not it is requested.
void PXAdvertisementManager::PostBidRetry(AdFormat format, const std::string& unitId) {
    PostBidFormat& postBid = PostBid(format);
    PostBidAdUnitManager& chain = *postBid.manager;
    const bool isRewarded = IsRewarded(format);
    const auto request = [&](const std::string& id) { Request(format, id); };
    const auto isReady = [&](const std::string& id) { return _mediation.IsReady(format, id); };
    PostBidAdUnitState* unit = chain.GetUnit(unitId);
    if (!unit) {
        const PostBidAdUnitState* first = chain.GetFirstUnit();
        // A rewarded first unit that is already loaded is not requested again; an interstitial one
        // is requested either way.
        if (first && !(isRewarded && isReady(first->Id))) request(first->Id);
        return;
    }
    const char* rewardedWord = isRewarded ? "rewarded " : "";
    if (chain.HasRetryAttemptsLeft(unit)) {
        Note(fmt::format("Retrying {}unit [{}] {} (retry={})", rewardedWord, unit->Index, unit->Id,
                         unit->RetryAttempts));
        return request(unit->Id);
    }
    // The first unit never runs out, so a unit out of retries always has one before it.
    chain.ResetEcpm(*unit);
    UnitStatus(format)[unit->Id] = false;
    chain.AddConsecutiveFailCycle(*unit);
    const PostBidAdUnitState* previous = chain.GetPreviousUnit(*unit);
    if (previous && isReady(previous->Id)) {
        if (postBid.isShowPending) {
            Note(fmt::format("Retry failed for {}unit[{}]. Previous unit[{}] ready. Showing now{}", rewardedWord,
                             unit->Index, previous->Index, isRewarded ? "" : "."));
            // Cleared before the show, so a later load of the pending unit does not show a second
            // ad for the same request.
            postBid.isShowPending = false;
            postBid.pendingUnit.clear();
            ShowUnit(format, previous->Id);
        } else {
            Note(fmt::format("Retry failed for {}unit[{}]. Previous unit already ready; no request", rewardedWord,
                             unit->Index));
        }
    } else if (previous) {
        Note(fmt::format("Retry failed for {}unit[{}]. Requesting previous unit[{}] (not ready)", rewardedWord,
                         unit->Index, previous->Index));
        // PostBidLoaded matches the waiting show by id, so the show must move along with the
        // request. If unit 2 runs out of retries and unit 1 is not ready, the show now waits for
        // unit 1.
        if (postBid.isShowPending) postBid.pendingUnit = previous->Id;
        request(previous->Id);
    }
    if (isRewarded) chain.ResetCycle();
}

// Asks the network about each unit and does not use the status map. The chain's priority pick
// comes first and any ready unit second; an empty string tells Readiness and UnitToShow that there
// is none.
std::string PXAdvertisementManager::PostBidReadyUnit(AdFormat format) {
    PostBidAdUnitManager& chain = *PostBid(format).manager;
    const auto isReady = [&](const std::string& id) { return _mediation.IsReady(format, id); };
    const PostBidAdUnitState* unit = chain.GetHighestPriorityReadyUnit(isReady);
    if (!unit) unit = chain.GetAnyReadyUnit(isReady);
    return unit ? unit->Id : std::string();
}

bool PXAdvertisementManager::PostBidDisplayFailed(AdFormat format, const std::string& unitId) {
    PostBidFormat& postBid = PostBid(format);
    PostBidAdUnitManager& chain = *postBid.manager;
    const bool isRewarded = IsRewarded(format);
    const char* kind = isRewarded ? "Rewarded" : "Interstitial";
    UnitStatus(format)[unitId] = false;
    if (!isRewarded) _isInterstitialReady = false;
    // An ad that was loaded for a waiting show and cannot be shown either ends the request: asking again would only
    // cycle for as long as the network fails to display.
    if (postBid.isServingPendingShow) {
        postBid.isServingPendingShow = false;
        Request(format, unitId);
        return false;
    }
    const PostBidAdUnitState* unit = chain.GetUnit(unitId);
    // For a rewarded ad an unknown unit ends here and is reported; an interstitial goes on to look
    // for a unit to request.
    if (!unit && isRewarded) return false;
    if (unit)
        for (int index = unit->Index - 1; index >= 0; --index)
            if (const PostBidAdUnitState* fallback = chain.UnitAt(index); _mediation.IsReady(format, fallback->Id)) {
                Note(fmt::format("{} show fail for unit[{}]. Fallback to unit[{}]", kind, unit->Index, index));
                ShowUnit(format, fallback->Id);
                return true;
            }
    for (const PostBidAdUnitState& candidate : chain.Config().Units)
        if (!_mediation.IsReady(format, candidate.Id)) {
            // The waiting show is noted before the request, so that even a load reported during
            // the call finds it.
            postBid.isShowPending = true;
            postBid.pendingUnit = candidate.Id;
            Note(fmt::format("{} show fail, no fallback. Requesting unit[{}]", kind, candidate.Index));
            Request(format, candidate.Id);
            // True holds a rewarded ad's result back until the waiting show is settled; an
            // interstitial reports its failure now.
            return isRewarded;
        }
    // Reached when every unit claims to be ready, for example when unit 0 fails with nothing below
    // it. The failed unit is then loaded again through Retry.
    if (unit) Retry(format, unit->Id);
    return false;
}

void PXAdvertisementManager::PostBidHidden(AdFormat format, const std::string& unitId) {
    PostBidFormat& postBid = PostBid(format);
    PostBidAdUnitManager& chain = *postBid.manager;
    // Must come before GetFirstUnit below, which gives the place where the refill starts.
    chain.SetCycleStartUnit(unitId);
    UnitStatus(format)[unitId] = false;
    postBid.isServingPendingShow = false;
    const PostBidAdUnitState* start = chain.GetFirstUnit();
    // Looks upwards from the start and requests only the first unit that is not ready;
    // PostBidLoaded carries on from there. With a start at index 1 and unit 1 ready, unit 2 is
    // requested and unit 0 is not looked at. The loop ends when UnitAt returns null, and if all
    // are ready nothing is requested.
    for (int index = start ? start->Index : 0; const PostBidAdUnitState* unit = chain.UnitAt(index); ++index)
        if (!_mediation.IsReady(format, unit->Id)) {
            Note(IsRewarded(format)
                     ? fmt::format("Rewarded closed. Requesting unit[{}] to refill (from cycle start)", unit->Index)
                     : fmt::format("Interstitial dismissed. Requesting unit[{}]", unit->Index));
            Request(format, unit->Id);
            return;
        }
}

}  // namespace ads
