#pragma once

#include "publisher/popups/base_popup.h"
#include "publisher/settings/settings_records.h"

#include <functional>
#include <optional>

namespace publisher {

namespace settings_paths {
constexpr std::string_view Settings = "TundrelUI/Settings/SettingsPopup";
constexpr std::string_view InGameSettings = "TundrelUI/InGameSettings/InGameSettingsPopup";
}  // namespace settings_paths

/// The privacy settings that the backend defines: one button per action, the player's id to copy, and the consent
/// platform's choices when it runs.
class SettingsPopup final : public BasePopup {
public:
    static constexpr double CopiedSeconds = 1.5;  ///< Game time.

    Ref<Button> idButton;
    Ref<Text> idLabel;
    Ref<Text> copiedLabel;
    Ref<GameObject> buttonContainer;
    Ref<Button> closeButton;
    std::optional<SettingsResponse> settingsData;
    std::string tundrelId;
    bool showCmpButton = false;
    std::function<void()> onCmpButtonClicked;
    std::vector<Ref<GameObject>> spawnedButtons;

    void Initialize(const std::optional<SettingsResponse>& settings, const std::string& id, bool showCmp,
                    std::function<void()> onCmpClicked);
    void Close() override;
    std::string_view LogTag() const override { return "SETTINGSPopup"; }

    static void Register();

private:
    void BuildButtons();
    Button& AddActionButton(const std::string& label);
    void OnActionClicked(const SettingsActionResponse& action);
    void ShowPersonalizedAds(const SettingsActionResponse& action, bool isGdpr);
    void CopyId();
};

/// The SDK's own in-game settings: sound and vibration, the legal terms, and chat and support where they exist.
class InGameSettingsPopup final : public BasePopup {
public:
    Ref<Button> closeButton, legalTermsButton, supportButton, chatButton;
    Ref<Toggle> soundToggle, vibrationToggle;

    void Initialize(bool isChatAvailable, bool isSupportAvailable, std::function<void(bool)> onVibrationChanged,
                    std::function<void(bool)> onSoundChanged, std::function<void()> onChatRequested);
    std::string_view LogTag() const override { return "InGameSettingsPopup"; }
    bool IsSoundOn() const { return _isSoundOn; }
    bool IsVibrationOn() const { return _isVibrationOn; }

    static void Register();

private:
    std::function<void()> _onChatRequested;
    std::function<void(bool)> _onSoundChanged;
    std::function<void(bool)> _onVibrationChanged;
    bool _isSoundOn = true;
    bool _isVibrationOn = true;
    /// From the remote style; none keeps the switch's own colours.
    std::optional<Color> _toggleOnBackgroundColor, _toggleOffBackgroundColor;
};

}  // namespace publisher
