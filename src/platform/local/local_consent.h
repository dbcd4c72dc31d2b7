#pragma once

#include "platform/consent_platform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The consent platform on this machine. Its answer is kept in the stored settings, so that it survives restarts as
/// the phone's would, and its banner is drawn by `ConsentBanner` on a layer of its own.
class LocalConsentPlatform final : public ConsentPlatform {
public:
    static constexpr std::string_view AnswerKey = "local_consent_answer";
    static constexpr std::uint8_t StringVersion = 2;

    /// The services of the catalogue, with no consent.
    static std::vector<ServiceConsent> Catalogue();

    void SetRulesetId(const std::string& rulesetId) override { _rulesetId = rulesetId; }
    void SetSystemBackDisabled(bool isDisabled) override { _isSystemBackDisabled = isDisabled; }
    void Initialize(std::function<void(bool shouldCollectConsent)> onReady,
                    std::function<void(const std::string& error)> onFailure) override;
    bool IsInitialized() const override { return _isInitialized; }
    void ShowFirstLayer(const ConsentBannerSettings& settings,
                        std::function<void(const ConsentAnswer&)> onDismiss) override;
    void ShowSecondLayer(const ConsentBannerSettings& settings,
                         std::function<void(const ConsentAnswer&)> onDismiss) override;
    void DenyAll() override;
    void GetTcfData(std::function<void(const std::string& tcString)> onData) override;

    /// The kept answer, or none.
    static std::optional<ConsentAnswer> StoredAnswer();
    /// The consent string of an answer given at `utcMilliseconds`: version, creation time in deciseconds, the
    /// number of services and one bit for each, in catalogue order, as unpadded Base64url.
    static std::string EncodeConsentString(const ConsentAnswer& answer, std::int64_t utcMilliseconds);

private:
    void Show(bool isSecondLayer, const ConsentBannerSettings& settings,
              std::function<void(const ConsentAnswer&)> onDismiss);
    static void Keep(const ConsentAnswer& answer);

    std::string _rulesetId;
    bool _isSystemBackDisabled = false;
    bool _isInitialized = false;
};

}  // namespace platform
