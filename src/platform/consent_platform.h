#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// One service of the consent platform's catalogue and the user's answer for it.
struct ServiceConsent {
    std::string templateId;  ///< The catalogue's id, such as "svc_analytics".
    std::string name;        ///< Shown to the user.
    bool status = false;
};

/// How the user left the banner.
enum class ConsentInteraction { None = 0, AcceptAll = 1, DenyAll = 2, SaveChoices = 3, Closed = 4 };

/// What the banner answers when it is dismissed: every service of the catalogue with its status.
struct ConsentAnswer {
    std::vector<ServiceConsent> services;
    ConsentInteraction interaction = ConsentInteraction::None;
};

/// Colours are HTML texts; sizes are the platform's density-free units.
struct BannerTextStyle {
    float size = 0;
    std::string color;
};

struct BannerButtonStyle {
    std::string label;  ///< Empty: the platform's own.
    float textSize = 0;
    std::string textColor;
    std::string background;
    float cornerRadius = 0;
    bool isUpperCase = false;
};

/// The banner's look, fixed by the caller.
struct ConsentBannerSettings {
    bool isSystemBackDisabled = true;
    std::string statusBarColor;
    bool isFullScreen = true;
    std::string headerImageUrl;  ///< Empty: the platform's own emblem.
    float headerImageHeight = 100;
    BannerTextStyle title;
    BannerTextStyle message;
    std::string linkColor;
    bool isLinkUnderlined = true;
    BannerButtonStyle moreButton;
    BannerButtonStyle acceptAllButton;
    std::string background;
    float cornerRadius = 0;
    std::string overlayColor;
    float overlayAlpha = 0;
    bool isSecondLayerCloseShown = true;
    std::string variant;
};

/// The consent-management SDK on the device: it keeps the user's answer, shows its two-layer banner and makes the
/// consent string. Callbacks arrive on the main thread.
class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    virtual void SetRulesetId(const std::string& rulesetId) = 0;
    virtual void SetSystemBackDisabled(bool isDisabled) = 0;
    /// `onReady` is told whether an answer must still be collected.
    virtual void Initialize(std::function<void(bool shouldCollectConsent)> onReady,
                            std::function<void(const std::string& error)> onFailure) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ShowFirstLayer(const ConsentBannerSettings& settings,
                                std::function<void(const ConsentAnswer&)> onDismiss) = 0;
    virtual void ShowSecondLayer(const ConsentBannerSettings& settings,
                                 std::function<void(const ConsentAnswer&)> onDismiss) = 0;
    /// Answers no to every service and keeps that answer.
    virtual void DenyAll() = 0;
    /// The consent string of the kept answer; empty without one.
    virtual void GetTcfData(std::function<void(const std::string& tcString)> onData) = 0;
};

/// The process's consent platform: the local one until another is installed.
ConsentPlatform& ConsentManagement();
void InstallConsentPlatform(std::unique_ptr<ConsentPlatform> consentPlatform);

}  // namespace platform
