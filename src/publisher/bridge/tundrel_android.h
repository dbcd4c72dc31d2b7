#pragma once

#include "platform/native_controller.h"

#include <cstdint>
#include <string>
#include <vector>

namespace publisher {

/// The SDK's side of the native bridge: thin calls of the native controller. Without one, a call does nothing and a
/// query gives its empty value. Answers come back to `TundrelCore::Receive` by method name.
class TundrelAndroid {
public:
    /// Connects the installed controller's answers to the core.
    static void Init();
    static platform::NativeController* Controller() { return platform::CurrentNativeController(); }

    static void TundrelPost(const std::string& url, const std::string& body, const std::string& gameID,
                            const std::string& authToken, int tryCount);
    static std::string getBuildNumber();
    static std::string GetLocale();
    static std::string FetchAdId();
    static std::string GetDeviceId();
    static int GameMemoryUsage();
    static int GameMemoryUsagePercentage();
    static float GetBatteryLevel();
    static std::int64_t GetFirstInstallTime();
    static bool IsNetworkReachable();
    /// What the native side still has to post, as failure texts; nothing without it.
    static std::vector<std::string> HeldPosts();

    static void showAlertDialog(const std::string& title, const std::string& message);
    static void showForceUpdate(const std::string& title, const std::string& message);
    static void ShowConsentDialogOnUiThread(const platform::ConsentDialog& dialog);
    static void ShowCcpaDialog(const platform::CcpaDialog& dialog);
    static void ShowReturningUserDialog(const platform::ReturningUserDialog& dialog);
    static void ShowSettingsViewOnUiThread(const std::string& dialogSubviewType, const std::string& actions,
                                           bool showCMPButton, const std::string& playerId);
    static void showBlockedDialog(const platform::BlockedDialog& dialog);
    static void ShowNetworkOfflineDialog(const std::string& content, const std::string& buttonTitle);
    static void ShowCollectibleDialog(const std::string& content, const std::string& buttonTitle);
    static void ShowVppaDialog(const std::string& content, const std::string& buttonTitle);
    static void getNotificationPermission();
    static void getToken();
    static void askForIntent();
    /// Network "A" to "E"; the consent reaches the native side as "True" or "False".
    static void SetNetworkGdprConsent(std::string_view network, bool consent);
    static void openURLInWebView(const std::string& url);
    static void openURLInCustomTab(const std::string& url);
};

}  // namespace publisher
