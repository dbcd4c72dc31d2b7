#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The texts of the consent dialog.
struct ConsentDialog {
    std::string dialogSubviewType;
    std::string text;
    std::string buttonTitle;
    std::string privacyPolicyText;
    std::string privacyPolicyUrl;
    std::string termsOfServiceText;
    std::string termsOfServiceUrl;
    std::string dataRequestText;
    std::string dataRequestUrl;
};

struct CcpaDialog {
    std::string action;
    std::string title;
    std::string content;
    std::string privacyPolicyText;
    std::string privacyPolicyUrl;
    std::string declineActionButtonText;
    std::string agreeActionButtonText;
    std::string backToGameActionButtonText;
};

struct ReturningUserDialog {
    std::string action;
    std::string title;
    std::string content;
    std::string privacyPolicyText;
    std::string privacyPolicyUrl;
    std::string backToGameButtonText;
};

struct BlockedDialog {
    std::string title;
    std::string content;
    std::string warningContent;
    std::string buttonTitle;
};

/// Dialogs and web views of the phone. Choices come back to the receiver by name, on the main thread.
class NativeDialogs {
public:
    NativeDialogs() = default;
    NativeDialogs(const NativeDialogs&) = delete;
    NativeDialogs& operator=(const NativeDialogs&) = delete;
    virtual ~NativeDialogs() = default;

    virtual void ShowAlertDialog(const std::string& title, const std::string& message) = 0;
    virtual void ShowForceUpdate(const std::string& title, const std::string& message) = 0;
    virtual void ShowConsent(const ConsentDialog& dialog) = 0;
    virtual void ShowCcpaDialog(const CcpaDialog& dialog) = 0;
    virtual void ShowReturningUserDialog(const ReturningUserDialog& dialog) = 0;
    /// `actions` is a JSON text.
    virtual void ShowSettingsView(const std::string& dialogSubviewType, const std::string& actions, bool showCmpButton,
                                  const std::string& playerId) = 0;
    virtual void ShowBlockedDialog(const BlockedDialog& dialog) = 0;
    virtual void ShowNetworkOfflineDialog(const std::string& content, const std::string& buttonTitle) = 0;
    virtual void ShowCollectibleDialog(const std::string& content, const std::string& buttonTitle) = 0;
    virtual void ShowVppaDialog(const std::string& content, const std::string& buttonTitle) = 0;
    /// Only http, https and mailto addresses are opened, and never through a shell.
    virtual void OpenUrlInWebView(const std::string& url) = 0;
    virtual void OpenUrlInCustomTab(const std::string& url) = 0;
};

/// The native side of the phone: posts that report failures later, ids, device facts and dialogs. Main thread only.
class NativeController : public NativeDialogs {
public:
    /// Answers by method name with one text, such as "FailedRequest" with the failed request's JSON.
    using Receiver = std::function<void(std::string_view method, const std::string& text)>;

    /// Posts the envelope with the signed headers. A failure comes back as "FailedRequest" with {"url", "data" (the
    /// posted body), "tryCount", "lastTryTS", "isOffline", "statusCode"}.
    virtual void TundrelPost(const std::string& url, const std::string& body, const std::string& gameId,
                             const std::string& authToken, int tryCount) = 0;
    /// Posts under way.
    virtual int PendingPosts() const = 0;
    /// The posts waiting and under way, oldest first, each as the "FailedRequest" text it would come back with, so that
    /// what the program may not live to send can be kept. They stay where they are.
    virtual std::vector<std::string> HeldPosts() const = 0;
    /// Waits at most that many real seconds for the posts under way; those still unfinished are reported failed.
    virtual void FinishPosts(double seconds) = 0;

    virtual std::string GetBuildNumber() = 0;
    virtual std::string GetLocale() = 0;
    virtual std::string FetchAdId() = 0;
    /// The same for every run on this device.
    virtual std::string GetDeviceId() = 0;
    virtual int GameMemoryUsage() = 0;  ///< Megabytes.
    virtual int GameMemoryUsagePercentage() = 0;
    virtual float GetBatteryLevel() = 0;             ///< From 0 to 1.
    virtual std::int64_t GetFirstInstallTime() = 0;  ///< Milliseconds since 1970 UTC.
    virtual bool IsNetworkReachable() = 0;

    virtual void GetNotificationPermission() = 0;
    virtual void GetToken() = 0;
    virtual void AskForIntent() = 0;
    /// `consent` is "True" or "False".
    virtual void SetNetworkGdprConsent(std::string_view network, const std::string& consent) = 0;

    void SetReceiver(Receiver receiver) { _receiver = std::move(receiver); }

protected:
    void Answer(std::string_view method, const std::string& text) const {
        if (_receiver) _receiver(method, text);
    }

private:
    Receiver _receiver;
};

/// The process's native controller; none until one is installed.
NativeController* CurrentNativeController();
void InstallNativeController(std::unique_ptr<NativeController> controller);

}  // namespace platform
