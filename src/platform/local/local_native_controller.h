#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/task.h"
#include "platform/native_controller.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// A dialog or web view that was asked for: its kind and its texts in the order given.
struct ShownDialog {
    std::string kind;
    std::vector<std::string> texts;
};

/// The native side on this machine. Posts really go out through the engine's HTTP; the device facts come from the
/// system and from small files in the data folder. Dialogs are kept for the interface to show, and answered through
/// `Choose`. Posts go out one at a time, in the order given, so that the backend sees reports in the order they were
/// made.
class LocalNativeController final : public NativeController, public engine::Owner {
public:
    static constexpr double PostTimeoutSeconds = 30;
    /// A report's answer is read for its status alone, and the backend sends at most a short JSON text with it: what
    /// is longer is no answer to a report.
    static constexpr std::size_t MostAnswerBytes = 64 * 1024;

    LocalNativeController();
    ~LocalNativeController() override;

    void TundrelPost(const std::string& url, const std::string& body, const std::string& gameId,
                     const std::string& authToken, int tryCount) override;
    int PendingPosts() const override { return static_cast<int>(_posts.size()); }
    std::vector<std::string> HeldPosts() const override;
    void FinishPosts(double seconds) override;

    std::string GetBuildNumber() override;
    std::string GetLocale() override;
    std::string FetchAdId() override;
    std::string GetDeviceId() override;
    int GameMemoryUsage() override;
    int GameMemoryUsagePercentage() override;
    float GetBatteryLevel() override;
    std::int64_t GetFirstInstallTime() override;
    bool IsNetworkReachable() override { return _isNetworkReachable; }
    /// Takes the network away or gives it back, as the phone's flight mode would. Posts still go out.
    void SetNetworkReachable(bool isReachable) { _isNetworkReachable = isReachable; }

    void GetNotificationPermission() override;
    void GetToken() override;
    void AskForIntent() override {}
    void SetNetworkGdprConsent(std::string_view network, const std::string& consent) override;

    void ShowAlertDialog(const std::string& title, const std::string& message) override;
    void ShowForceUpdate(const std::string& title, const std::string& message) override;
    void ShowConsent(const ConsentDialog& dialog) override;
    void ShowCcpaDialog(const CcpaDialog& dialog) override;
    void ShowReturningUserDialog(const ReturningUserDialog& dialog) override;
    void ShowSettingsView(const std::string& dialogSubviewType, const std::string& actions, bool showCmpButton,
                          const std::string& playerId) override;
    void ShowBlockedDialog(const BlockedDialog& dialog) override;
    void ShowNetworkOfflineDialog(const std::string& content, const std::string& buttonTitle) override;
    void ShowCollectibleDialog(const std::string& content, const std::string& buttonTitle) override;
    void ShowVppaDialog(const std::string& content, const std::string& buttonTitle) override;
    void OpenUrlInWebView(const std::string& url) override;
    void OpenUrlInCustomTab(const std::string& url) override;

    /// Every dialog and web view asked for, oldest first.
    const std::vector<ShownDialog>& Shown() const { return _shown; }
    /// The player's answer to the open dialog, as the phone would send it back.
    void Choose(std::string_view method, const std::string& answer) { Answer(method, answer); }
    /// The consent texts given to each network.
    const std::map<std::string, std::string, std::less<>>& NetworkConsents() const { return _consents; }

private:
    struct Post {
        std::string url;
        std::string body;
        int tryCount = 0;
        std::int64_t handedAt = 0;  ///< Milliseconds since 1970 UTC.
        engine::Task<> task;
    };

    struct Waiting {
        int id;
        std::string gameId;
        std::string authToken;
    };

    void SendNext();
    engine::Task<> Send(int id, std::string gameId, std::string authToken);
    void ReportFailed(const Post& post, int statusCode, bool isOffline);
    /// The failure report's text: {"url", "data", "tryCount", "lastTryTS", "isOffline", "statusCode"}.
    static std::string FailureText(const Post& post, std::int64_t lastTry, int statusCode, bool isOffline);
    using DialogAnswer = std::function<void(std::string_view, const std::string&)>;
    /// Shows the dialog; `answer` takes the player's choice, by default straight back to the core.
    void Record(std::string kind, std::vector<std::string> texts, DialogAnswer answer = {});
    /// A small value in the data folder; none when it is missing, blank or unreadable.
    static std::optional<std::string> ReadValue(std::string_view file);
    static void WriteValue(std::string_view file, const std::string& value);
    /// A small value in the data folder, made once.
    static std::string StoredValue(std::string_view file, std::string (*make)());

    std::map<int, Post> _posts;  ///< Those waiting and the one under way.
    std::deque<Waiting> _waiting;
    bool _isSending = false;
    int _lastPostId = 0;
    bool _isFinishing = false;
    bool _isNetworkReachable = true;
    bool _isAskingPermission = false;  ///< The notification permission's dialog is open.
    std::vector<ShownDialog> _shown;
    std::map<std::string, std::string, std::less<>> _consents;
};

/// True for the addresses a web view or the system may open: http, https and mailto.
bool IsOpenableUrl(std::string_view url);

}  // namespace platform
