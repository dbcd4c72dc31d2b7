#pragma once

#include "engine/core/event.h"
#include "publisher/events/params.h"
#include "publisher/session/monitoring.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace publisher {

struct SettingsResponse;
class ITundrelStorage;
struct CollectibleInfo;
class IOfferListener;
struct OfferMetaData;
struct OfferData;
struct PurchaseOption;

/// The facade through which the game and the SDK report levels, custom events, ad events and transactions. Each report
/// is queued, signed and posted; nothing comes back to the caller.
class Tundrel {
public:
    static constexpr std::string_view LEVEL_STARTED = "level_started";
    static constexpr std::string_view LEVEL_COMPLETED = "level_completed";
    static constexpr std::string_view LEVEL_FAILED = "level_failed";
    static constexpr std::string_view REWARDED_IMPRESSION_LOST = "rewarded_impression_lost";

    static engine::Event<>& OnLevelCompleted();
    static engine::Event<const std::string&>& OnDeepLink();
    static engine::Event<>& OnApplicationFocusTrue();
    /// Raised when the player confirms a collectible.
    static engine::Event<>& OnCollectibleClaimed();
    static engine::Event<const std::string&>& OnWebViewClosed();

    /// Called by the start-up screen: binds the counters and starts the core.
    static void Init();

    static void CustomEvent(std::string type, int level, std::string originalLevelId, std::int64_t levelTime,
                            const Params* param);
    static void Event(std::string type, int level, const Params* parameters = nullptr,
                      std::string originalLevelId = "");
    static void AdEvent(std::string type, int level, std::string originalLevelId, std::int64_t levelTime,
                        const Params* param);
    static void AdEventV2(const std::string& type, const std::string& json);
    static void LevelStarted(int level, std::string originalLevelId, const Params* parameters = nullptr);
    static void LevelCompleted(int level, std::string originalLevelId, const Params* parameters = nullptr);
    static void LevelFailed(int level, std::string originalLevelId, const Params* parameters = nullptr);
    static void RewardedEvent(std::string eventType, const TundrelLevel& level, const std::string& type,
                              const std::string& source, const std::string& item, const std::string& adUuid, int result,
                              const std::string& mediationInfo);
    static void InterstitialEvent(std::string eventType, const TundrelLevel& level, const std::string& source,
                                  const std::string& adUuid, int result, const std::string& mediationInfo);
    static void RewardedImpressionLost(const std::string& type, const std::string& source, const std::string& item,
                                       const Params* parameters);
    static void Transaction(std::string type, int level, std::int64_t amount, std::int64_t finalAmount,
                            std::string source);
    static void RequestRateUs(int level);

    static bool IsInGameSoundEnabled();
    static void SetInGameSoundEnabled(bool enabled);
    static void ShowFAQ();
    /// The privacy settings, natively or as the SDK's popup as the remote style chooses.
    static void ShowSettingsView();
    static void ShowSettingsViewPopup();
    static void ShowSettingsContentPopup(const SettingsResponse& settings);
    static void ShowInGameSettingsPopup(std::function<void(bool)> onVibrationChanged,
                                        std::function<void(bool)> onSoundChanged,
                                        std::function<void()> onChatRequested);
    /// Asks the backend for the player's personal-data notice and shows it.
    static void ShowComplianceDialog();
    /// The SDK's alert popup, or the phone's alert when the remote choice sends it there.
    static void ShowAlertDialog(const std::string& title, const std::string& message);
    /// The no-connection notice, unless the device is connected; its retry resumes the start-up.
    static void ShowNetworkOfflineDialog();
    /// The consent platform's detailed choices; nothing without the consent adapter.
    static void OnCmpButtonClicked();

    // The cloud save and its collectibles.
    static void LoadStorage(std::unique_ptr<ITundrelStorage> model, bool autoClaim);
    static void SaveStorage();
    static std::size_t GetPendingCollectiblesCount();
    static bool HasPendingCollectibles();
    static std::vector<CollectibleInfo> GetPendingCollectibles();
    static void ClaimNextCollectible();
    static void TriggerCollectibleClaimed();

    // Live-ops offers.
    static void SetOfferListener(IOfferListener* listener);
    static void IsOfferEligibleToShow(const OfferMetaData& offerMetaData,
                                      std::function<void(const std::optional<OfferData>&)> callback);
    static void DismissOfferUI();
    static engine::Event<>& OnDismissOfferUI();
    /// Raised by the game when it has settled a purchase: the offer's purchase buttons work again.
    static engine::Event<>& OnOfferClosed();
    static void TriggerLiveOpsReady(bool isReady);
    /// Tell the listener, when there is one.
    static void TriggerOfferShown(const std::vector<PurchaseOption>& options);
    static void TriggerOfferDismissed(const std::vector<PurchaseOption>& options);
    static void TriggerOfferPurchaseRequested(const PurchaseOption& option);
    /// Reports of the offer on screen, at the monitored level. A shown offer joins the stored offer history, a
    /// bought one the purchases.
    static void OfferShownEvent();
    static void OfferAcceptedEvent();
    static void OfferCanceledEvent();
    static void OfferClosedEvent(const std::string& closeReason);
    static void ShowConversation();
    /// A mail to the support address of the settings, signed with the player's ids.
    static void ShowSupportView(const std::string& subject, const std::string& body);
    /// Opens http, https and mailto addresses only.
    static void OpenURL(const std::string& url);
    /// With the sound fix switched on remotely: resets the audio output 3 s of game time later. The ad wrapper calls
    /// it after a full-screen ad.
    static void ResetSoundWithDelay();

    static void TriggerDeepLink(const std::string& url);
    static void TriggerApplicationFocusTrue();
    static void TriggerWebViewClosed(const std::string& reason);
};

}  // namespace publisher
