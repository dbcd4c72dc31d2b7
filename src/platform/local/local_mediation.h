#pragma once

#include "engine/core/lifetime.h"
#include "platform/mediation.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// How one local unit behaves; by default the `local_ads` of the settings file.
struct LocalAdScript {
    bool fill = true;
    bool display = true;
    double revenue = 0.01;
};

/// Serves every unit itself, in place of an ad network: loads fill a frame later, a full-screen ad stays on screen
/// until it is closed (or skipped, for a rewarded one during its countdown) and takes all input meanwhile. Like a
/// network it never calls back inside a call, and it reports displayed, revenue, reward and hidden in that order,
/// each in a later frame than the one before.
class LocalMediation final : public Mediation, public engine::Owner {
public:
    /// Real seconds a rewarded ad counts down before it may be closed with its reward.
    static constexpr double RewardedCountdown = 3;

    LocalMediation();

    /// Replaces the behaviour of one unit; `std::nullopt` returns it to the settings.
    void Script(const std::string& unitId, std::optional<LocalAdScript> script);
    /// True for an empty id and for a slot that the build left unfilled: neither ever loads.
    static bool IsUnusableUnit(const std::string& unitId);

    /// "interstitial" or "rewarded" while a full-screen ad is on screen, else "".
    std::string ShowingFullScreen() const;
    /// Seconds left on the rewarded countdown; 0 when it has run out or nothing counts down.
    double CountdownLeft() const;
    /// Closes the full-screen ad when it may be closed: an interstitial at once, a rewarded one once the countdown
    /// has run out, with its reward. False when nothing was closed.
    bool Close();
    /// Leaves a rewarded ad during its countdown, without a reward. False when nothing was skipped.
    bool Skip();
    bool IsBannerShowing() const { return _bannerShowing; }
    const std::string& BannerUnit() const { return _bannerUnit; }

    void SetSdkKey(const std::string& key) override;
    void SetUserId(const std::string& userId) override;
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    /// "price_floor", in dollars per thousand impressions, keeps a unit from filling below it.
    void SetAdUnitExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                 const std::string& value) override;
    void SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                const std::string& value) override;
    void SetVerboseLogging(bool enabled) override;
    void SetSegmentCollection(const std::vector<AdSegment>& segments) override;
    void SetDoNotSell(bool doNotSell) override;
    void SetHasUserConsent(bool hasConsent) override;
    void Initialize(std::function<void()> initialized) override;
    void SetListener(AdFormat format, AdListener listener) override;
    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId, const std::string& placement) override;
    void SetBannerPlacement(const std::string& unitId, const std::string& placement) override;
    /// Kept, not drawn: the placeholder strip keeps its own colours so that its label stays readable.
    void SetBannerBackgroundColor(const std::string& unitId, engine::Color color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void DestroyBanner(const std::string& unitId) override;
    float BannerHeight() const override;
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void ShowMediationDebugger() override;

    /// What the ad calls itself, for the placeholder's label.
    static constexpr const char* NetworkName = "Local";
    /// The unit parameter that sets a floor price.
    static constexpr const char* PriceFloorKey = "price_floor";
    /// The banner strip's height in pixels: about a phone banner's share of a 960-pixel portrait screen.
    static constexpr float BannerPixels = 90;

    std::string userId;
    std::optional<bool> doNotSell;
    std::optional<bool> hasUserConsent;
    std::map<std::string, std::string> extraParameters;
    std::map<std::pair<std::string, std::string>, std::string> unitParameters;   ///< By unit id and key.
    std::map<std::pair<std::string, std::string>, std::string> localParameters;  ///< By unit id and key.
    bool isVerboseLogging = false;
    std::vector<AdSegment> segments;
    std::string bannerPlacement;
    std::optional<engine::Color> bannerBackground;
    int debuggerOpenings = 0;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> trackedEvents;

private:
    struct OnScreen {
        AdFormat format = AdFormat::Interstitial;
        AdInfo info;
        double shownAt = 0;
        bool revenuePaid = false;
        bool closeWanted = false;
        bool rewarded = false;
    };

    LocalAdScript ScriptOf(const std::string& unitId) const;
    bool Fills(const std::string& unitId) const;
    AdInfo InfoOf(const std::string& unitId, const std::string& placement) const;
    const AdListener& ListenerOf(AdFormat format) const;
    void Later(std::function<void()> call);
    void FinishShow();

    std::map<std::string, LocalAdScript> _scripts;
    std::map<AdFormat, AdListener> _listeners;
    std::map<std::pair<AdFormat, std::string>, bool> _ready;
    std::optional<OnScreen> _onScreen;
    std::string _bannerUnit;
    bool _bannerLoaded = false;
    bool _bannerShowing = false;
};

/// The process's local mediation, which `AdMediation()` gives until another is installed.
LocalMediation& LocalAds();

/// The local review service, which shows no dialog: a flow request is answered with `errorCode` (0 gives a flow), and
/// each launch is kept by its token.
struct LocalReviewService {
    int errorCode = 0;
    int managersMade = 0;
    std::vector<std::string> launchedFlows;
};
LocalReviewService& LocalReview();

}  // namespace platform
