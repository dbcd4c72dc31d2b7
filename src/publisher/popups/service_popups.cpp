#include "publisher/popups/service_popups.h"

#include "engine/core/strings.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/settings.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/params.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_templates.h"

namespace publisher {
using namespace popup_templates;

namespace {

void SendVersionEvent(std::string type) {
    Params params = Params::New().Set("version_seen", std::string(platform::AppVersion()));
    Tundrel::CustomEvent(std::move(type), -1, "", 0, &params);
}

}  // namespace

void RegisterServicePopups() {
    Register(popup_paths::Blocked, Frame<BlockedPopup>([](BlockedPopup& p) {
                 p.warningText = p.AddNote("warning");
                 p.actionButton = p.AddButton("dialog_action", ButtonLook::Primary);
             }));
    Register(popup_paths::ForceUpdate, Frame<ForceUpdatePopup>([](ForceUpdatePopup& p) {
                 p.userIDText = p.AddNote("user id");
                 p.userIDText->color = Color::Hex(0x8D84A0);
                 p.updateButton = p.AddButton("dialog_action", ButtonLook::Primary);
                 p.supportButton = p.AddButton("dialog_support", ButtonLook::Quiet);
             }));
    Register(popup_paths::NetworkOffline, Frame<NetworkOfflinePopup>([](NetworkOfflinePopup& p) {
                 p.retryButton = p.AddButton("dialog_action", ButtonLook::Primary);
             }));
}

void BlockedPopup::Initialize(const std::string& content, const std::string& warning, const std::string& buttonLabel,
                              std::function<void()> onAction) {
    Log("Initializing...");
    SetTitle("");
    SetContent(Cleaned(content));
    Log("Content set: " + Opening(content));
    if (warningText) {
        warningText->text = warning;
        Log("Warning set: " + warning);
    } else {
        LogError("warningText is null!");
    }
    SetLabel(actionButton.Get(), ToUpper(buttonLabel));
    onActionCallback = std::move(onAction);
    Finish(*this, PopupType::Blocked);
    Bind(actionButton.Get(), this, Guarded([this] { OnActionClicked(); }));
}

void BlockedPopup::OnActionClicked() {
    Log("Action button clicked");
    // Closed first: the action shows the next step, or this notice again.
    CloseThenRun(*this, onActionCallback);
}

void ForceUpdatePopup::Initialize(const std::string& content, const std::string& buttonLabel,
                                  const std::string& supportLabel, bool supportEnabled) {
    Log("Initializing force update popup...");
    SetTitle("");
    SetContent(Cleaned(content));
    Log("Content set: " + content);
    SetLabel(updateButton.Get(), ToUpper(buttonLabel));
    SetLabel(supportButton.Get(), supportLabel);
    Bind(updateButton.Get(), this, [this] { OnUpdateClicked(); });
    if (supportButton) {
        supportButton->Object().SetActive(supportEnabled);
        if (supportEnabled) Bind(supportButton.Get(), this, [this] { OnSupportClicked(); });
    }
    const TundrelCore* core = TundrelCore::Instance();
    if (userIDText) userIDText->text = "UserID: " + (core ? core->userId : std::string());
    Finish(*this, PopupType::ForceUpdate);
    Tundrel::OnApplicationFocusTrue().Subscribe(this, [this] { CheckUpdateOnFocus(); });
}

void ForceUpdatePopup::CheckUpdateOnFocus() {
    const auto* manager = TundrelComplianceManager::Existing();
    if (TundrelCore::Instance() && manager && manager->IsForceUpdateNeeded())
        Log("Update not completed. Keeping popup open");
}

void ForceUpdatePopup::OnUpdateClicked() {
    Log("Update button clicked - Opening app store...");
    SendVersionEvent("force_update_button_click");
    const std::string id = platform::Settings::Current().bundle;
    const std::string market = "market://details?id=" + HyperlinkUtils::EscapeUrl(id);
    // Only web and mail addresses are opened on this machine, so the store's own scheme falls back to its web page.
    if (HyperlinkUtils::OpenURL(market)) return Log("Opened app store with market URL: " + market);
    Log("Market URL failed: only http, https and mailto addresses are opened");
    const std::string page = "https://play.google.com/store/apps/details?id=" + HyperlinkUtils::EscapeUrl(id);
    HyperlinkUtils::OpenURL(page);
    Log("Opened app store in browser: " + page);
}

void ForceUpdatePopup::OnSupportClicked() {
    Log("Support button clicked");
    SendVersionEvent("force_update_support_click");
    Tundrel::ShowFAQ();
}

void NetworkOfflinePopup::Initialize(const std::string& content, const std::string& buttonLabel,
                                     std::function<void()> onRetry) {
    Log("Initializing");
    SetTitle("");
    SetContent(Cleaned(content));
    Log("Content set: " + content);
    if (!retryButton) LogError("retryButton is null!");
    SetLabel(retryButton.Get(), ToUpper(buttonLabel));
    onRetryCallback = std::move(onRetry);
    Finish(*this, PopupType::NetworkOffline);
    Bind(retryButton.Get(), this, Guarded([this] { OnRetryClicked(); }));
}

void NetworkOfflinePopup::OnRetryClicked() {
    Log("Retry button clicked");
    const bool isReachable = TundrelAndroid::IsNetworkReachable();
    const auto retry = onRetryCallback;
    if (isReachable) Close();
    if (retry) retry();
}

}  // namespace publisher
