/*
 * Forwards the SDK's calls to the platform's native controller and lets them pass quietly when
 * there is none. Queries go through `Ask`, which hands back a fallback value, and commands through
 * `Tell`, which drops the call. `Init` sets up the way back: text from the native side is passed
 * to `TundrelCore::Receive` with its method name. No controller pointer is kept here, so the
 * functions hold no state between calls.
 */
#include "publisher/bridge/tundrel_android.h"

#include "publisher/core/tundrel_core.h"

namespace publisher {
namespace {

// Runs a query on the controller, or gives `empty` without one. `Result` is named at each use
// because it also fixes the fallback: a value-initialized one, so an empty string, 0 or an empty
// list, unless the caller passes another.
template <class Result, class Call>
Result Ask(Call&& call, Result empty = {}) {
    // Looked up for this call and not cached, so the answer follows whichever controller is
    // current.
    platform::NativeController* controller = TundrelAndroid::Controller();
    return controller ? call(*controller) : empty;
}

// Runs a command on the controller. The caller is not told when there is none and the command is
// dropped.
template <class Call>
void Tell(Call&& call) {
    if (platform::NativeController* controller = TundrelAndroid::Controller()) call(*controller);
}

}  // namespace

// The controller must be installed before this runs: without one, no receiver is set, and nothing
// here tries again later.
void TundrelAndroid::Init() {
    Tell([](platform::NativeController& controller) {
        controller.SetReceiver([](std::string_view method, const std::string& text) {
            // The core is looked up when an answer arrives, not when the receiver is set, so the
            // receiver holds no pointer that could go stale. An answer that comes while there is
            // no core is dropped.
            if (TundrelCore* core = TundrelCore::Instance()) core->Receive(method, text);
        });
    });
}

void TundrelAndroid::TundrelPost(const std::string& url, const std::string& body, const std::string& gameID,
                                 const std::string& authToken, int tryCount) {
    // Capturing by reference is enough, as `Tell` runs the lambda before it returns. The same
    // holds for the other commands below.
    Tell([&](auto& controller) { controller.TundrelPost(url, body, gameID, authToken, tryCount); });
}

std::vector<std::string> TundrelAndroid::HeldPosts() {
    // An empty list can mean that nothing is held or that there is no controller to ask.
    return Ask<std::vector<std::string>>([](auto& controller) { return controller.HeldPosts(); });
}

std::string TundrelAndroid::getBuildNumber() {
    return Ask<std::string>([](auto& controller) { return controller.GetBuildNumber(); });
}

std::string TundrelAndroid::GetLocale() {
    return Ask<std::string>([](auto& controller) { return controller.GetLocale(); });
}

std::string TundrelAndroid::FetchAdId() {
    return Ask<std::string>([](auto& controller) { return controller.FetchAdId(); });
}

std::string TundrelAndroid::GetDeviceId() {
    return Ask<std::string>([](auto& controller) { return controller.GetDeviceId(); });
}

// A 0 from this or the numeric queries that follow may stand for a missing controller, so it is
// not proof of a measured zero.
int TundrelAndroid::GameMemoryUsage() {
    return Ask<int>([](auto& controller) { return controller.GameMemoryUsage(); });
}

int TundrelAndroid::GameMemoryUsagePercentage() {
    return Ask<int>([](auto& controller) { return controller.GameMemoryUsagePercentage(); });
}

float TundrelAndroid::GetBatteryLevel() {
    return Ask<float>([](auto& controller) { return controller.GetBatteryLevel(); });
}

std::int64_t TundrelAndroid::GetFirstInstallTime() {
    return Ask<std::int64_t>([](auto& controller) { return controller.GetFirstInstallTime(); });
}

bool TundrelAndroid::IsNetworkReachable() {
    // The one query with a fallback of its own: the default would be false, and a missing
    // controller would then look like a phone that is offline.
    return Ask<bool>([](auto& controller) { return controller.IsNetworkReachable(); }, true);
}

void TundrelAndroid::showAlertDialog(const std::string& title, const std::string& message) {
    Tell([&](auto& controller) { controller.ShowAlertDialog(title, message); });
}

void TundrelAndroid::showForceUpdate(const std::string& title, const std::string& message) {
    Tell([&](auto& controller) { controller.ShowForceUpdate(title, message); });
}

void TundrelAndroid::ShowConsentDialogOnUiThread(const platform::ConsentDialog& dialog) {
    Tell([&](auto& controller) { controller.ShowConsent(dialog); });
}

void TundrelAndroid::ShowCcpaDialog(const platform::CcpaDialog& dialog) {
    Tell([&](auto& controller) { controller.ShowCcpaDialog(dialog); });
}

void TundrelAndroid::ShowReturningUserDialog(const platform::ReturningUserDialog& dialog) {
    Tell([&](auto& controller) { controller.ShowReturningUserDialog(dialog); });
}

void TundrelAndroid::ShowSettingsViewOnUiThread(const std::string& dialogSubviewType, const std::string& actions,
                                                bool showCMPButton, const std::string& playerId) {
    Tell([&](auto& controller) { controller.ShowSettingsView(dialogSubviewType, actions, showCMPButton, playerId); });
}

void TundrelAndroid::showBlockedDialog(const platform::BlockedDialog& dialog) {
    Tell([&](auto& controller) { controller.ShowBlockedDialog(dialog); });
}

void TundrelAndroid::ShowNetworkOfflineDialog(const std::string& content, const std::string& buttonTitle) {
    Tell([&](auto& controller) { controller.ShowNetworkOfflineDialog(content, buttonTitle); });
}

void TundrelAndroid::ShowCollectibleDialog(const std::string& content, const std::string& buttonTitle) {
    Tell([&](auto& controller) { controller.ShowCollectibleDialog(content, buttonTitle); });
}

void TundrelAndroid::ShowVppaDialog(const std::string& content, const std::string& buttonTitle) {
    Tell([&](auto& controller) { controller.ShowVppaDialog(content, buttonTitle); });
}

void TundrelAndroid::getNotificationPermission() {
    Tell([](auto& controller) { controller.GetNotificationPermission(); });
}

void TundrelAndroid::getToken() {
    Tell([](auto& controller) { controller.GetToken(); });
}

void TundrelAndroid::askForIntent() {
    Tell([](auto& controller) { controller.AskForIntent(); });
}

void TundrelAndroid::SetNetworkGdprConsent(std::string_view network, bool consent) {
    // The controller takes the consent as text, so the words and their capitals are part of the
    // contract with the native side.
    Tell([&](auto& controller) { controller.SetNetworkGdprConsent(network, consent ? "True" : "False"); });
}

void TundrelAndroid::openURLInWebView(const std::string& url) {
    Tell([&](auto& controller) { controller.OpenUrlInWebView(url); });
}

void TundrelAndroid::openURLInCustomTab(const std::string& url) {
    Tell([&](auto& controller) { controller.OpenUrlInCustomTab(url); });
}

}  // namespace publisher
