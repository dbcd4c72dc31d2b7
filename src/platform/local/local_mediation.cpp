/*
 * Plays the part of an ad network inside the process, with outcomes taken from scripts set per
 * unit or from the settings. Load and Show decide the result at once, but listeners hear of it
 * from posted calls. A full-screen ad goes through displayed, revenue, an optional reward and
 * hidden, each a posted step after the one before, with _onScreen holding its progress.
 * LocalAdScreen polls that state to draw it and sends Close and Skip back. The end of the code
 * picks between this mediation and an installed one, and supplies local header bidding, native ads
 * and reviews.
 */
#include "platform/local/local_mediation.h"

#include "engine/core/immortal.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "platform/local/local_ad_screen.h"
#include "platform/settings.h"

#include <algorithm>
#include <charconv>

namespace platform {
namespace {

constexpr int NoFillCode = 204;
// Given for every failed display, whatever the cause; only the message tells the causes apart.
constexpr int NotReadyCode = -24;
// A fixed figure that is reported, not a delay that is waited for.
constexpr std::int64_t LatencyMillis = 16;

/// A load that did not fill, with the account of the one network that was asked.
AdError LoadFailure(bool isUnusableUnit) {
    AdError error = isUnusableUnit ? AdError{NoFillCode, NoFillCode, "Invalid ad unit id", "InvalidAdUnitId"}
                                   : AdError{NoFillCode, NoFillCode, "No fill", "NoFill"};
    error.latencyMillis = LatencyMillis;
    error.loadFailureInfo = fmt::format("{} ({} ms): {}", LocalMediation::NetworkName, LatencyMillis, error.message);
    return error;
}

const char* FormatName(AdFormat format) {
    switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::Banner: return "banner";
    }
    return "";
}

}  // namespace

LocalMediation::LocalMediation() = default;

// Passing no script removes the unit's own one, so that it follows the settings again.
void LocalMediation::Script(const std::string& unitId, std::optional<LocalAdScript> script) {
    if (script)
        _scripts[unitId] = *script;
    else
        _scripts.erase(unitId);
}

bool LocalMediation::IsUnusableUnit(const std::string& unitId) {
    return unitId.empty() || unitId.starts_with("[TEMP_");
}

LocalAdScript LocalMediation::ScriptOf(const std::string& unitId) const {
    if (const auto found = _scripts.find(unitId); found != _scripts.end()) return found->second;
    const LocalAdsSettings& settings = Settings::Current().local_ads;
    return {settings.fill, settings.display, settings.revenue};
}

// Revenue is read from the script at this moment. Callers capture the result, so changing a script
// later does not alter an ad that is already under way.
AdInfo LocalMediation::InfoOf(const std::string& unitId, const std::string& placement) const {
    return {unitId,        NetworkName,           placement, "local-" + unitId, ScriptOf(unitId).revenue,
            LatencyMillis, "local-slot-" + unitId};
}

// A format without a listener gets a shared empty one, so callers need only test the single
// callback they want to call.
const AdListener& LocalMediation::ListenerOf(AdFormat format) const {
    static const AdListener none;
    const auto found = _listeners.find(format);
    return found == _listeners.end() ? none : found->second;
}

void LocalMediation::Later(std::function<void()> call) {
    engine::PostToMainThread(this, std::move(call));
}

std::string LocalMediation::ShowingFullScreen() const {
    return _onScreen ? FormatName(_onScreen->format) : "";
}

double LocalMediation::CountdownLeft() const {
    if (!_onScreen || _onScreen->format != AdFormat::Rewarded) return 0;
    // The ad is claimed but not yet displayed, so the countdown stands at its full length.
    if (_onScreen->shownAt == 0) return RewardedCountdown;
    return std::max(0.0, RewardedCountdown - (engine::Time::Real() - _onScreen->shownAt));
}

// Returns whether the request was accepted. It is refused before the ad is displayed, after an
// earlier Close or Skip, and while a rewarded countdown still runs.
bool LocalMediation::Close() {
    if (!_onScreen || _onScreen->closeWanted || _onScreen->shownAt == 0) return false;
    if (_onScreen->format == AdFormat::Rewarded) {
        if (CountdownLeft() > 0) return false;
        _onScreen->rewarded = true;
    }
    _onScreen->closeWanted = true;
    // If revenue has not been reported yet, closeWanted stays set and the revenue step in Show
    // finishes the ad instead. Either way FinishShow is called once.
    if (_onScreen->revenuePaid) FinishShow();
    return true;
}

// Ends a rewarded ad early, leaving its rewarded flag unset. Once the countdown is at 0 this is
// refused, so the ad must go through Close, which grants the reward.
bool LocalMediation::Skip() {
    if (!_onScreen || _onScreen->closeWanted || _onScreen->format != AdFormat::Rewarded || _onScreen->shownAt == 0 ||
        CountdownLeft() == 0)
        return false;
    _onScreen->closeWanted = true;
    if (_onScreen->revenuePaid) FinishShow();
    return true;
}

// Reward and hidden each in a frame of their own, so that revenue always comes at least a frame before hidden.
void LocalMediation::FinishShow() {
    Later([this] {
        if (!_onScreen) return;
        // Copied because the next step clears _onScreen before it reports.
        const AdInfo info = _onScreen->info;
        const AdFormat format = _onScreen->format;
        if (_onScreen->rewarded)
            if (const auto& listener = ListenerOf(format); listener.rewardReceived)
                listener.rewardReceived(info.adUnitId, info);
        Later([this, info, format] {
            // Cleared before the callback, so a listener may show the next ad from within hidden
            // without being told that another is showing.
            _onScreen.reset();
            if (const auto& listener = ListenerOf(format); listener.hidden) listener.hidden(info.adUnitId, info);
        });
    });
}

void LocalMediation::SetSdkKey(const std::string&) {}

void LocalMediation::SetUserId(const std::string& id) {
    userId = id;
}

void LocalMediation::SetExtraParameter(const std::string& key, const std::string& value) {
    extraParameters[key] = value;
}

// The format plays no part in the key, so a unit id shares its parameters across formats. Fills
// reads the price floor from here.
void LocalMediation::SetAdUnitExtraParameter(AdFormat, const std::string& unitId, const std::string& key,
                                             const std::string& value) {
    unitParameters[{unitId, key}] = value;
}

// A network fills only at or above the unit's floor.
bool LocalMediation::Fills(const std::string& unitId) const {
    if (IsUnusableUnit(unitId)) return false;
    const LocalAdScript script = ScriptOf(unitId);
    if (!script.fill) return false;
    const auto floor = unitParameters.find({unitId, PriceFloorKey});
    if (floor == unitParameters.end()) return true;
    double value = 0;
    const auto [end, error] = std::from_chars(floor->second.data(), floor->second.data() + floor->second.size(), value);
    // The script's revenue is for one impression and the floor is per thousand: a revenue of 0.002
    // counts as 2, which meets a floor of "1.5" but not "2.5". A floor that does not parse as a
    // number sets no limit.
    return error != std::errc() || script.revenue * 1000 >= value;
}

void LocalMediation::SetLocalExtraParameter(AdFormat, const std::string& unitId, const std::string& key,
                                            const std::string& value) {
    localParameters[{unitId, key}] = value;
}

void LocalMediation::SetVerboseLogging(bool enabled) {
    isVerboseLogging = enabled;
}

void LocalMediation::SetSegmentCollection(const std::vector<AdSegment>& collection) {
    segments = collection;
}

void LocalMediation::SetDoNotSell(bool value) {
    doNotSell = value;
}

void LocalMediation::SetHasUserConsent(bool value) {
    hasUserConsent = value;
}

void LocalMediation::Initialize(std::function<void()> initialized) {
    if (initialized) Later(std::move(initialized));
}

void LocalMediation::SetListener(AdFormat format, AdListener listener) {
    _listeners[format] = std::move(listener);
}

void LocalMediation::Load(AdFormat format, const std::string& unitId) {
    // Decided now rather than in the posted call, so changes to the script or floor after Load do
    // not affect this request.
    const bool fills = Fills(unitId);
    if (format == AdFormat::Banner) {
        // The last banner unit loaded becomes the current one, and the other banner methods ignore
        // any other unit. The strip disappears until the new load fills.
        _bannerUnit = unitId;
        _bannerLoaded = false;
    }
    Later([this, format, unitId, fills] {
        const auto& listener = ListenerOf(format);
        if (!fills) {
            if (listener.loadFailed) listener.loadFailed(unitId, LoadFailure(IsUnusableUnit(unitId)));
            return;
        }
        if (format == AdFormat::Banner) {
            // Another banner was loaded or this one destroyed in the meantime, so the late result
            // is dropped without a callback.
            if (unitId != _bannerUnit) return;
            _bannerLoaded = true;
        } else {
            _ready[{format, unitId}] = true;
        }
        const AdInfo info = InfoOf(unitId, "");
        if (listener.loaded) listener.loaded(unitId, info);
        // A banner earns once it is both loaded and showing. This covers a load that completes
        // while it is already showing; ShowBanner covers the opposite order.
        if (format == AdFormat::Banner && _bannerShowing)
            Later([this, info] {
                if (const auto& banner = ListenerOf(AdFormat::Banner); banner.revenuePaid)
                    banner.revenuePaid(info.adUnitId, info);
            });
    });
}

bool LocalMediation::IsReady(AdFormat format, const std::string& unitId) const {
    const auto found = _ready.find({format, unitId});
    return found != _ready.end() && found->second;
}

void LocalMediation::Show(AdFormat format, const std::string& unitId, const std::string& placement) {
    const bool wasReady = IsReady(format, unitId);
    // A show uses up the loaded ad even if it then fails to display, so another Load is needed
    // before the next try. IsReady has to be read first.
    _ready[{format, unitId}] = false;
    const AdInfo info = InfoOf(unitId, placement);
    // Banners never enter _ready, so a banner passed here fails as not ready. ShowBanner is their
    // way onto the screen.
    if (!wasReady || !ScriptOf(unitId).display || _onScreen || format == AdFormat::Banner) {
        const std::string why = !wasReady   ? "Ad not ready"
                                : _onScreen ? "Another ad is showing"
                                            : "Ad failed to display";
        Later([this, format, unitId, info, why] {
            if (const auto& listener = ListenerOf(format); listener.displayFailed)
                listener.displayFailed(unitId, {NotReadyCode, NotReadyCode, why, "AdDisplayFailed", 0}, info);
        });
        return;
    }
    // The screen is claimed at once, before displayed is reported, so a second Show in the same
    // frame fails instead of replacing this ad.
    _onScreen = OnScreen{format, info};
    LocalAdScreen::Ensure();
    Later([this, info, format] {
        if (!_onScreen) return;
        // Zero means not yet displayed, so the smallest value stored is just above it, even if the
        // clock reads 0.
        _onScreen->shownAt = std::max(engine::Time::Real(), 1e-9);
        if (const auto& listener = ListenerOf(format); listener.displayed) listener.displayed(info.adUnitId, info);
        Later([this, info, format] {
            if (!_onScreen) return;
            _onScreen->revenuePaid = true;
            if (const auto& listener = ListenerOf(format); listener.revenuePaid)
                listener.revenuePaid(info.adUnitId, info);
            // Picks up a Close or Skip that came between displayed and revenue, and so keeps
            // revenue ahead of hidden.
            if (_onScreen->closeWanted) FinishShow();
        });
    });
}

// Takes effect only for the current banner, so it must follow Load. It must also precede
// ShowBanner, which copies the placement into the ad's info.
void LocalMediation::SetBannerPlacement(const std::string& unitId, const std::string& placement) {
    if (unitId == _bannerUnit) bannerPlacement = placement;
}

void LocalMediation::SetBannerBackgroundColor(const std::string& unitId, engine::Color color) {
    if (unitId == _bannerUnit) bannerBackground = color;
}

void LocalMediation::ShowBanner(const std::string& unitId) {
    // Showing a visible banner again does nothing, so it cannot report revenue twice. Before a
    // load has filled, only the wish to show is kept.
    if (unitId != _bannerUnit || _bannerShowing) return;
    _bannerShowing = true;
    LocalAdScreen::Ensure();
    if (!_bannerLoaded) return;
    const AdInfo info = InfoOf(unitId, bannerPlacement);
    Later([this, info] {
        if (const auto& banner = ListenerOf(AdFormat::Banner); banner.revenuePaid)
            banner.revenuePaid(info.adUnitId, info);
    });
}

// The loaded ad is kept, so a later ShowBanner brings it back without a Load and reports revenue
// again.
void LocalMediation::HideBanner(const std::string& unitId) {
    if (unitId == _bannerUnit) _bannerShowing = false;
}

void LocalMediation::DestroyBanner(const std::string& unitId) {
    if (unitId != _bannerUnit) return;
    _bannerShowing = false;
    _bannerLoaded = false;
    // With no current unit, a load still pending for this banner is dropped when it completes.
    _bannerUnit.clear();
}

float LocalMediation::BannerHeight() const {
    // Zero unless the banner is both wanted and loaded, which LocalAdScreen takes as the sign to
    // hide the strip.
    return _bannerShowing && _bannerLoaded ? BannerPixels : 0;
}

void LocalMediation::TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) {
    trackedEvents.emplace_back(name, parameters);
}

void LocalMediation::ShowMediationDebugger() {
    ++debuggerOpenings;
}

LocalMediation& LocalAds() {
    return engine::Immortal<LocalMediation>();
}

namespace {

class LocalHeaderBidding final : public HeaderBidding {
public:
    void Initialize(const std::string&, const std::vector<std::string>&) override {}
    void RequestBid(const std::string& slotId, int, int, std::function<void(bool, std::string)> done) override {
        // Every request ends without a bid. The call is tied to the process and captures only
        // copies, so it does not depend on this object.
        if (done)
            engine::PostToMainThread(engine::Lifetime::Process(),
                                     [done, slotId] { done(false, "No bid for " + slotId); });
    }
};

class LocalNativeAds final : public NativeAds {
public:
    void Init() override {}
    // A fixed density: 50 dp become 125 pixels.
    float DpToPixels(float dp) const override { return dp * 2.5f; }
};

class LocalReviewManager final : public ReviewManager {
public:
    void RequestReviewFlow(std::function<void(int, std::string)> done) override {
        // Read when the flow is requested, so changing the code before the callback runs has no
        // effect on this request. Only code 0 comes with a flow to launch.
        const int errorCode = LocalReview().errorCode;
        if (done)
            engine::PostToMainThread(engine::Lifetime::Process(),
                                     [done, errorCode] { done(errorCode, errorCode == 0 ? "local-review-flow" : ""); });
    }
    void LaunchReviewFlow(const std::string& reviewInfo, std::function<void()> done) override {
        LocalReview().launchedFlows.push_back(reviewInfo);
        if (done) engine::PostToMainThread(engine::Lifetime::Process(), std::move(done));
    }
};

std::unique_ptr<Mediation>& InstalledMediation() {
    return engine::Immortal<std::unique_ptr<Mediation>>();
}

}  // namespace

// Without an installed mediation, or after null was installed, calls go to the local one. A
// reference taken earlier is invalid once its mediation has been replaced.
Mediation& AdMediation() {
    if (auto& installed = InstalledMediation()) return *installed;
    return LocalAds();
}

void InstallAdMediation(std::unique_ptr<Mediation> mediation) {
    InstalledMediation() = std::move(mediation);
}

HeaderBidding& AdHeaderBidding() {
    return engine::Immortal<LocalHeaderBidding>();
}

NativeAds& AdNativeAds() {
    return engine::Immortal<LocalNativeAds>();
}

LocalReviewService& LocalReview() {
    return engine::Immortal<LocalReviewService>();
}

// Each manager is a new object, but they share the error code and the launch record held by
// LocalReview, so the results outlast the manager.
std::unique_ptr<ReviewManager> CreateReviewManager() {
    ++LocalReview().managersMade;
    return std::make_unique<LocalReviewManager>();
}

}  // namespace platform
