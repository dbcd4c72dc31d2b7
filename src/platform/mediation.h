#pragma once

#include "engine/core/color.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// What an ad network says about one impression.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    std::string creativeId;
    double revenue = 0;  ///< Dollars for this impression; the eCPM is a thousand times it.
    std::int64_t latencyMillis = 0;
    std::string networkPlacement;  ///< The serving network's own id of the placement.
};

struct AdError {
    int code = 0;
    int mediatedNetworkErrorCode = 0;
    std::string message;
    std::string codeName;  ///< The mediation's own name of `code`.
    std::int64_t latencyMillis = 0;
    std::string loadFailureInfo;  ///< A failed load: the mediation's account of what each network it asked answered.
};

enum class AdFormat { Interstitial, Rewarded, Banner };

/// The receiver of one format's callbacks. Every call comes on the main thread, never inside a call to the mediation.
struct AdListener {
    std::function<void(const std::string& unitId, const AdInfo&)> loaded;
    std::function<void(const std::string& unitId, const AdError&)> loadFailed;
    std::function<void(const std::string& unitId, const AdInfo&)> displayed;
    std::function<void(const std::string& unitId, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unitId, const AdInfo&)> clicked;
    std::function<void(const std::string& unitId, const AdInfo&)> revenuePaid;
    std::function<void(const std::string& unitId, const AdInfo&)> rewardReceived;  ///< Rewarded only.
    std::function<void(const std::string& unitId, const AdInfo&)> hidden;          ///< Full-screen formats only.
    std::function<void(const std::string& unitId, const AdInfo&)> expanded;        ///< Banner only.
    std::function<void(const std::string& unitId, const AdInfo&)> collapsed;       ///< Banner only.
};

/// One segment of the player for the networks' targeting: its id and the categories the player falls in.
struct AdSegment {
    int id = 0;
    std::vector<int> categoryIds;

    bool operator==(const AdSegment&) const = default;
};

/// The ad-mediation SDK, as narrow as the wrapper needs it: a phone build puts a network behind it.
class Mediation {
public:
    virtual ~Mediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    /// A parameter of one unit, such as its price floor.
    virtual void SetAdUnitExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                         const std::string& value) = 0;
    /// A value handed to the unit's next load only, such as a header bid.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& unitId, const std::string& key,
                                        const std::string& value) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetSegmentCollection(const std::vector<AdSegment>& segments) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    /// `initialized` comes in a later frame.
    virtual void Initialize(std::function<void()> initialized) = 0;
    virtual void SetListener(AdFormat format, AdListener listener) = 0;

    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    /// A show uses up the unit's readiness; the result comes through the listener.
    virtual void Show(AdFormat format, const std::string& unitId, const std::string& placement) = 0;

    /// The banner sits at the bottom centre of the screen once it loads and is shown.
    virtual void SetBannerPlacement(const std::string& unitId, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    virtual void DestroyBanner(const std::string& unitId) = 0;
    /// Pixels; 0 while there is no banner.
    virtual float BannerHeight() const = 0;
    /// A custom event of the game, such as a level's start or end.
    virtual void TrackEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
    /// The network's own screen of its adapters and units, for a tester.
    virtual void ShowMediationDebugger() = 0;
};

/// The header-bidding SDK: one bid for a slot, answered later with the bid data or an error.
class HeaderBidding {
public:
    virtual ~HeaderBidding() = default;
    /// Starts bidding for the mediation's network, with rich-media ads of the given MRAID versions.
    virtual void Initialize(const std::string& appId, const std::vector<std::string>& mraidVersions) = 0;
    virtual void RequestBid(const std::string& slotId, int width, int height,
                            std::function<void(bool isAnswer, std::string dataOrError)> done) = 0;
};

/// The native side's ads controller.
class NativeAds {
public:
    virtual ~NativeAds() = default;
    virtual void Init() = 0;
    /// Density-independent points to pixels.
    virtual float DpToPixels(float dp) const = 0;
};

/// The store's in-app review prompt. A flow is asked for first; its token then launches the dialog, whose end says
/// nothing of what the player chose.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    /// `errorCode` 0 comes with the flow's token, any other code with none. Answered in a later frame.
    virtual void RequestReviewFlow(std::function<void(int errorCode, std::string reviewInfo)> done) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo, std::function<void()> done) = 0;
};

/// The process's ad services: the local ones until others are installed.
Mediation& AdMediation();
HeaderBidding& AdHeaderBidding();
NativeAds& AdNativeAds();
/// A new manager for each prompt.
std::unique_ptr<ReviewManager> CreateReviewManager();
void InstallAdMediation(std::unique_ptr<Mediation> mediation);

}  // namespace platform
