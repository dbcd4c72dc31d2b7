// The facade's settings views, and the core's settings request.
#include "publisher/bridge/tundrel_android.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "publisher/net/generic_network_manager.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_ui_config.h"
#include "publisher/settings/settings_popups.h"

namespace publisher {
namespace {

// Shows the player's settings either in the engine's popups or in the Android view, and both
// routes get their content from GetSettingsContent. The Android route moves its view from LOADING
// to CONTENT or ERROR, while the popup route shows a loading popup and then the settings or an
// error popup. Both return without showing anything when there is no core. The in-game settings
// need no request: their chat and support flags come from the remote configuration and the open
// response.
constexpr std::string_view Tag = "TUNDREL";
constexpr std::string_view ErrorText = "Something went wrong.\nPlease try again.";

bool IsCmpReady() {
    // Consent support is optional, so a missing core or adapter reads as not ready instead of
    // failing.
    const TundrelCore* core = TundrelCore::Instance();
    return core && core->ConsentTundrelAdapter && core->ConsentTundrelAdapter->GetIsCmpInitialized();
}

std::string UserId() {
    const TundrelCore* core = TundrelCore::Instance();
    return core ? core->userId : "";
}

void ShowErrorPopup() {
    TundrelPopupManager& host = TundrelPopupManager::Instance();
    if (auto* popup = host.ShowPopup<ErrorPopup>(popup_paths::Error))
        popup->Initialize(std::string(ErrorText), "OK", [] { TundrelPopupManager::Instance().CloseCurrentPopup(); });
}

}  // namespace

void TundrelCore::GetSettingsContent(std::function<void(const GenericResponse<Json>&)> onResponse,
                                     std::function<void(const std::string&)> onError) {
    BaseData body;
    body.FillBaseData(GetCurrentSession().GetSessionID());
    // The body is turned into text first and then put in the envelope, which is serialised again,
    // so the backend gets JSON text inside JSON.
    const TundrelData envelope{ToJsonText(body), GetCurrentSession().start_time, false, false};
    // The reply stays plain Json because the callers differ: the Android view takes it as text,
    // and the popup route reads it into a SettingsResponse.
    GenericNetworkManager<Json>().PostWithResponse(this, TundrelConstants::ApiUrl(TundrelConstants::SettingsPath),
                                                   ToJsonText(envelope), std::move(onResponse), std::move(onError));
}

void Tundrel::ShowSettingsView() {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    if (PopupUIConfig::UseNewPopupSystem(PopupType::Settings)) {
        TundrelLog::Log(Tag, "ShowSettings - Using New Popup System");
        return ShowSettingsViewPopup();
    }
    // Sent before the request so that the view is up while the reply is awaited. The callbacks
    // read the consent state and the id anew, since either may change in the meantime.
    TundrelAndroid::ShowSettingsViewOnUiThread("LOADING", "", IsCmpReady(), UserId());
    core->GetSettingsContent(
        [](const GenericResponse<Json>& response) {
            if (response.responseCode == 200) {
                // A 200 without data still counts as content here and goes out as "{}"; the popup
                // route treats the same reply as an error.
                TundrelAndroid::ShowSettingsViewOnUiThread("CONTENT", response.data ? DumpJson(*response.data) : "{}",
                                                           IsCmpReady(), UserId());
                return;
            }
            TundrelLog::Log("NATIVE", "Settings Error: " + std::to_string(response.responseCode) + " " +
                                          response.errorMessage.value_or(""));
            TundrelAndroid::ShowSettingsViewOnUiThread("ERROR", "", IsCmpReady(), UserId());
        },
        [](const std::string& error) {
            TundrelLog::Log("NATIVE", "Settings Error: " + error);
            TundrelAndroid::ShowSettingsViewOnUiThread("ERROR", "", IsCmpReady(), UserId());
        });
}

void Tundrel::ShowSettingsViewPopup() {
    TundrelCore* core = TundrelCore::Instance();
    if (!core) return;
    TundrelPopupManager& host = TundrelPopupManager::Instance();
    if (auto* loading = host.ShowPopup<LoadingPopup>(popup_paths::Loading)) loading->Initialize("Loading...", 5.0f);
    core->GetSettingsContent(
        [](const GenericResponse<Json>& response) {
            // The loading popup has to go first: this closes whichever popup is current, so after
            // the next one opened it would close that instead.
            TundrelPopupManager::Instance().CloseCurrentPopup();
            if (response.responseCode != 200 || !response.data) return ShowErrorPopup();
            // A reply can be valid JSON and still not fit SettingsResponse. The exception is
            // caught here, so it ends in a log line and the error popup rather than leaving the
            // network callback.
            try {
                ShowSettingsContentPopup(FromJson<SettingsResponse>(*response.data));
            } catch (const std::exception& error) {
                TundrelLog::LogError(Tag, std::string("Settings Error: ") + error.what());
                ShowErrorPopup();
            }
        },
        [](const std::string&) { ShowErrorPopup(); });
}

void Tundrel::ShowSettingsContentPopup(const SettingsResponse& settings) {
    auto* popup = TundrelPopupManager::Instance().ShowPopup<SettingsPopup>(settings_paths::Settings);
    if (!popup) return TundrelLog::LogError(Tag, "[Tundrel] Failed to show settings popup");
    popup->Initialize(settings, UserId(), IsCmpReady(), [] { OnCmpButtonClicked(); });
}

void Tundrel::ShowInGameSettingsPopup(std::function<void(bool)> onVibrationChanged,
                                      std::function<void(bool)> onSoundChanged, std::function<void()> onChatRequested) {
    auto* popup = TundrelPopupManager::Instance().ShowPopup<InGameSettingsPopup>(settings_paths::InGameSettings);
    if (!popup) return TundrelLog::LogError(Tag, "Failed to show in-game settings popup");
    const TundrelCore* core = TundrelCore::Instance();
    // Chat is off when its key is missing, and support is off when there is no core, because the
    // && stops before the open response is read.
    popup->Initialize(RemoteConfig::GetInstance().GetBool("tundrel_chat_enabled", false),
                      core && core->GetOpenResponse().internal_config.support_enabled, std::move(onVibrationChanged),
                      std::move(onSoundChanged), std::move(onChatRequested));
}

void Tundrel::OnCmpButtonClicked() {
    const TundrelCore* core = TundrelCore::Instance();
    if (core && core->ConsentTundrelAdapter) core->ConsentTundrelAdapter->ShowSecondLayer();
}

}  // namespace publisher
