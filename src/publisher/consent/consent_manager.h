#pragma once

#include "engine/engine.h"
#include "platform/consent_platform.h"
#include "publisher/adapters/interfaces.h"

#include <optional>

namespace publisher {

/// The consent-management adapter over the device's consent platform: it decides whether the banner is due, shows it
/// with the publisher's look, turns the answer into the three consent flags and the ad networks' switches, and keeps
/// the consent string. The consent records live in memory; the platform keeps the answer.
class TundrelConsentManager final : public IConsentTundrelAdapter {
public:
    static constexpr std::int64_t HourMilliseconds = 3'600'000;
    static constexpr int DefaultDelayHours = 24;

    void InitializeCmp(bool isCmpEnabled, bool isEea, bool isCmpForced, bool isAutoDeny, bool shouldInitWithDelay,
                       std::function<void(bool isInitialized, bool shouldCollectConsent)> onInitialize,
                       std::function<void()> onAttributionTrackingSet, std::function<void()> onLoadGame) override;
    void ShowSecondLayer() override;
    bool DidCrashReportConsentSet() const override { return CrashReportConsent.has_value(); }
    bool DidAnalyticsConsentSet() const override { return AnalyticsConsent.has_value(); }
    bool DidAttributionConsentSet() const override { return AttributionConsent.has_value(); }
    bool GetCrashReportConsentStatus() const override { return CrashReportConsent && CrashReportConsent->status; }
    bool GetAnalyticsConsentStatus() const override { return AnalyticsConsent && AnalyticsConsent->status; }
    bool GetAttributionConsentStatus() const override { return AttributionConsent && AttributionConsent->status; }
    bool GetIsCmpInitialized() const override;

    /// The fixed look of the banner.
    static platform::ConsentBannerSettings BannerSettings();
    /// True while the install is younger than the delay: milliseconds since 1970, counted in 64 bits.
    static bool IsInsideDelay(std::int64_t installTime, int delayHours, std::int64_t now);

    std::optional<platform::ServiceConsent> CrashReportConsent;
    std::optional<platform::ServiceConsent> AnalyticsConsent;
    std::optional<platform::ServiceConsent> AttributionConsent;

private:
    void ShowCmp(bool isCmpEnabled, bool isEea, bool isCmpForced, bool isAutoDeny,
                 std::function<void(bool, bool)> onInitialize, std::function<void()> onAttributionTrackingSet,
                 std::function<void()> onLoadGame);
    void ShowFirstLayer(std::function<void()> onAttributionTrackingSet, std::function<void()> onLoadGame);
    /// Applies each service's answer; the attribution answer also runs `onAttributionTrackingSet` when given.
    void UpdateServices(const platform::ConsentAnswer& answer, const std::function<void()>& onAttributionTrackingSet);
    /// The first layer's answer: the services, then the game may load.
    void ApplyConsentResults(const platform::ConsentAnswer& answer,
                             const std::function<void()>& onAttributionTrackingSet,
                             const std::function<void()>& onLoadGame);
    static void StoreConsentString();

    engine::Task<> _heldBanner;
};

/// Registers the consent adapter with the core after the first scene has loaded.
struct TundrelConsentLoad {
    static void FirstSceneLoading();
};

}  // namespace publisher
