/*
 * Builds and runs two settings popups, one with buttons defined by the backend's response and one
 * with the in-game switches. `Register` gives the popup manager a function that assembles the
 * widgets; `Initialize` then fills them with texts, handlers and colours, and finishes with
 * `Arrange`, once it is settled which rows show and how tall they are. In the first popup a
 * pressed action button leads to `OnActionClicked`, which opens a link, starts a data request or
 * replaces the popup with a consent choice. The second one writes each change of a switch through
 * at once and then tells the host's callback.
 */
#include "publisher/settings/settings_popups.h"

#include "engine/core/scheduler.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/ad_consent_popups.h"
#include "publisher/popups/hyperlinks.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_style_applier.h"
#include "publisher/popups/popup_ui_config.h"

#include "platform/clipboard.h"

namespace publisher {
namespace {

// Height of one action button's slot; together with the gap, buttons start every 160 units.
constexpr float ActionHeight = 140;
constexpr float ActionGap = 20;

// The tallest a popup may be, in units of the manager's reference resolution rather than screen
// pixels.
float MaxPopupHeight() {
    return TundrelPopupManager::ReferenceResolution.y * TundrelPopupManager::maxScreenHeightRatio;
}

/// The style's primary colour, when it is a valid one.
std::optional<Color> PrimaryColor(PopupType type) {
    const PopupStyleData* style = PopupUIStyleConfig::GetStyle(type);
    return style ? PopupStyleApplier::ParseHexColor(style->buttonPrimary, false) : std::nullopt;
}

// Without a button, a colour or an image on its face nothing changes, so a style that lacks the
// colour leaves the kit's own look.
void Colour(Button* button, std::optional<Color> color) {
    if (!button || !color) return;
    if (button->face)
        if (auto* image = button->face->Object().Get<UiImage>()) image->color = *color;
}

/// A switch's background shows the on colour while on and the off colour while off.
void Colour(Toggle* toggle, std::optional<Color> on, std::optional<Color> off) {
    if (!toggle) return;
    // Shared by both marks; a missing mark or colour skips that one and leaves the other to be
    // painted.
    const auto paint = [](const Ref<GameObject>& mark, std::optional<Color> color) {
        if (mark && color)
            if (auto* image = mark->Get<UiImage>()) image->color = *color;
    };
    paint(toggle->onMark, on);
    paint(toggle->offMark, off);
}

}  // namespace

// The order of the calls is the order in which the rows are added: the action buttons' container
// comes first, then the id button with its "copied" note, then the close button.
void SettingsPopup::Register() {
    TundrelPopupManager::RegisterTemplate(std::string(settings_paths::Settings), [](GameObject& root) -> BasePopup& {
        auto& popup = root.Add<SettingsPopup>();
        popup.BuildFrame(root);
        GameObject& container = popup.panel->Object().AddChild("actions");
        container.Add<RectNode>();
        // The height starts at 0 because the number of buttons is not known yet; `BuildButtons`
        // finds this row by its object and sets the real height.
        popup.rows.push_back({Ref<GameObject>(container), 0, false});
        popup.buttonContainer = container;
        popup.idButton = popup.AddButton("settings_id", ButtonLook::Quiet);
        popup.idLabel = LabelOf(*popup.idButton);
        popup.copiedLabel = popup.AddNote("copied");
        popup.copiedLabel->color = KitStyle::Current().primaryLip;
        popup.closeButton = popup.AddButton("popup_close", ButtonLook::Quiet);
        return popup;
    });
}

// Without settings it stops before any text or handler is set. `BuildButtons` has to come before
// `Arrange`, which needs the height of the buttons' row.
void SettingsPopup::Initialize(const std::optional<SettingsResponse>& settings, const std::string& id, bool showCmp,
                               std::function<void()> onCmpClicked) {
    Log("Initializing settings popup");
    if (!settings) return LogError("Settings data is null!");
    settingsData = settings;
    tundrelId = id;
    showCmpButton = showCmp;
    onCmpButtonClicked = std::move(onCmpClicked);
    SetTitle("Settings");
    SetContent("Choose what you would like to manage.");
    SetLabel(closeButton.Get(), "CLOSE");
    Bind(closeButton.Get(), this, Guarded([this] { Close(); }));
    if (copiedLabel) copiedLabel->Object().SetActive(false);
    // Switches the button's parent object, not just the button, so nothing of it remains when
    // there is no id.
    if (idButton) idButton->Object().Parent()->SetActive(!tundrelId.empty());
    if (!tundrelId.empty()) {
        if (idLabel) idLabel->text = "ID: " + tundrelId;
        // The style's primary colour if it parses, otherwise the kit's ink colour.
        if (idLabel) idLabel->color = PrimaryColor(PopupType::Settings).value_or(KitStyle::Current().ink);
        Bind(idButton.Get(), this, Guarded([this] { CopyId(); }));
    }
    BuildButtons();
    ApplyStyle(PopupType::Settings);
    Arrange(MaxPopupHeight());
}

// The count of buttons so far gives both name and place: with two already there, the third is
// "settings_action_2" at y = -2 * (140 + 20) = -320. The button must therefore be added to
// `spawnedButtons` only after both are worked out.
Button& SettingsPopup::AddActionButton(const std::string& label) {
    const float width = PanelWidth - 2 * Inset - 120;
    const float y = -static_cast<float>(spawnedButtons.size()) * (ActionHeight + ActionGap);
    // The lip's height is taken off the 140 units of the slot.
    Button& button =
        Kit::ChunkyButton(*buttonContainer, fmt::format("settings_action_{}", spawnedButtons.size()), label, {0.5f, 1},
                          {width, ActionHeight - KitStyle::Current().lipHeight}, {0, y}, KitTone::Secondary);
    Colour(&button, PrimaryColor(PopupType::Settings));
    spawnedButtons.push_back(Ref<GameObject>(button.Object()));
    return button;
}

// Starts by destroying the buttons of an earlier call, so running `Initialize` again replaces them
// instead of stacking new ones on top. Expects `settingsData` to be set, which `Initialize` has
// checked.
void SettingsPopup::BuildButtons() {
    if (!buttonContainer) return LogError("The button template is missing");
    for (const Ref<GameObject>& old : spawnedButtons)
        if (old) old->Destroy();
    spawnedButtons.clear();
    if (settingsData->actions.empty()) Log("No actions to display");
    for (const SettingsActionResponse& action : settingsData->actions) {
        const std::string title = action.title.empty() ? "Unknown Action" : action.title;
        // The handler holds its own copy of the action, so it does not depend on `settingsData`
        // staying as it is.
        Bind(&AddActionButton(title), this, Guarded([this, action] { OnActionClicked(action); }));
        Log("Created action button: " + title);
    }
    // Added after the backend's actions, so it is the lowest button.
    if (showCmpButton)
        Bind(&AddActionButton("Consent Settings"), this, Guarded([this] {
            Log("CMP button clicked");
            if (onCmpButtonClicked) onCmpButtonClicked();
        }));
    // Three buttons give 3 * 160 = 480, which includes the gap below the last one.
    for (Row& row : rows)
        if (row.object == buttonContainer)
            row.height = static_cast<float>(spawnedButtons.size()) * (ActionHeight + ActionGap);
    // Hidden when there is neither an action nor a consent button.
    buttonContainer->SetActive(!spawnedButtons.empty());
}

// The type is compared in upper case, so "url" and "URL" do the same. An empty type is logged and
// ignored, and an unknown one is logged with its original spelling.
void SettingsPopup::OnActionClicked(const SettingsActionResponse& action) {
    Log("Action clicked: " + action.title + " (" + action.action + ")");
    if (action.action.empty()) return LogError("Action type is null or empty");
    const std::string kind = ToUpper(action.action);
    if (kind == "URL") {
        try {
            // Text that does not parse throws and is caught below; text that parses but has no
            // address is turned away by the next check. Both end in the same log entry, with the
            // popup still open.
            const auto payload = FromJsonText<URLPayload>(action.payload);
            if (payload.url.empty()) return LogError("URL payload is invalid");
            Log("Opening URL: " + payload.url);
            HyperlinkUtils::OpenURL(payload.url);
        } catch (const std::exception&) {
            LogError("URL payload is invalid");
        }
    } else if (kind == "DATA_REQUEST") {
        Log("Data request action triggered");
        // Closes first, so that the request starts with the settings out of the way.
        Close();
        consent_actions::PinRequest();
    } else if (kind == "CCPA") {
        Log("CCPA action triggered");
        ShowPersonalizedAds(action, false);
    } else if (kind == "GDPR_AD_CONSENT") {
        Log("GDPR Ad Consent action triggered");
        ShowPersonalizedAds(action, true);
    } else if (kind == "CUSTOM_POPUP") {
        Log("Custom popup action triggered - not implemented");
    } else {
        LogError("Unknown action type: " + action.action);
    }
}

// The payload is parsed before anything else changes, so a damaged one leaves this popup and its
// buttons as they were. The two kinds differ in the popup shown and in where the answer is sent.
void SettingsPopup::ShowPersonalizedAds(const SettingsActionResponse& action, bool isGdpr) {
    PersonalizedAdsPayload payload;
    try {
        payload = FromJsonText<PersonalizedAdsPayload>(action.payload);
    } catch (const std::exception&) {
        return LogError("Failed to parse PersonalizedAds payload");
    }
    const std::string name = isGdpr ? "GDPR" : "CCPA";
    // Captures the name and the kind by value and not `this`, because the settings popup has given
    // way to the consent popup by the time the user answers.
    const auto answer = [name, isGdpr](bool agreed) {
        TundrelLog::Log("SETTINGSPopup", (agreed ? "User agreed to " : "User declined ") + name);
        // Without an existing compliance manager the answer is logged but not sent.
        if (TundrelComplianceManager* manager = TundrelComplianceManager::Existing()) {
            if (isGdpr)
                manager->SendGdprAdConsentStatus(agreed);
            else
                manager->SendCcpaStatus(agreed);
        }
    };
    // The host shows one popup at a time: this one closes as the choice opens.
    spawnedButtons.clear();
    TundrelPopupManager& host = TundrelPopupManager::Instance();
    // One cleaned copy of the text serves whichever popup is shown.
    const std::string content = HyperlinkUtils::CleanText(payload.content);
    if (isGdpr) {
        auto* popup = host.ShowPopup<GdprPopup>(popup_paths::Gdpr);
        if (!popup) return LogError("Failed to show GDPR ads consent popup");
        popup->Initialize(
            payload.title, content, payload.privacy_policy_text, payload.privacy_policy_url,
            payload.decline_text_action_button, payload.agree_text_action_button, payload.consent_text_action_button,
            [answer] { answer(true); }, [answer] { answer(false); });
    } else {
        auto* popup = host.ShowPopup<CcpaPopup>(popup_paths::Ccpa);
        if (!popup) return LogError("Failed to show CCPA PersonalizedAds popup");
        popup->Initialize(
            payload.title, content, payload.privacy_policy_text, payload.privacy_policy_url,
            payload.decline_text_action_button, payload.agree_text_action_button, payload.consent_text_action_button,
            [answer] { answer(true); }, [answer] { answer(false); });
    }
}

// Copying works even when the note is missing; just the confirmation is then left out.
void SettingsPopup::CopyId() {
    if (tundrelId.empty()) return;
    platform::CopyToClipboard(tundrelId);
    Log("Copied Tundrel ID to clipboard: " + tundrelId);
    if (!copiedLabel) return;
    copiedLabel->text = "Copied!";
    copiedLabel->Object().SetActive(true);
    // The delayed call holds a reference of its own and tests it, as the label may be gone when
    // the time is up.
    Ref<Text> label = copiedLabel;
    CallAfter(this, CopiedSeconds, [label] {
        if (label) label->Object().SetActive(false);
    });
}

// Destroys the action buttons and forgets them before the base class closes the popup itself.
void SettingsPopup::Close() {
    Log("Closing settings popup");
    for (const Ref<GameObject>& button : spawnedButtons)
        if (button) button->Destroy();
    spawnedButtons.clear();
    BasePopup::Close();
}

// Builds the fixed set of rows; unlike the other popup, none are added later, and `Initialize`
// merely hides chat or support when they are not available.
void InGameSettingsPopup::Register() {
    TundrelPopupManager::RegisterTemplate(
        std::string(settings_paths::InGameSettings), [](GameObject& root) -> BasePopup& {
            auto& popup = root.Add<InGameSettingsPopup>();
            popup.BuildFrame(root);
            popup.soundToggle = popup.AddCheckbox("sound", "Sound");
            popup.vibrationToggle = popup.AddCheckbox("haptic", "Vibration");
            popup.legalTermsButton = popup.AddButton("settings_legal", ButtonLook::Secondary);
            popup.chatButton = popup.AddButton("settings_chat", ButtonLook::Secondary);
            popup.supportButton = popup.AddButton("settings_support", ButtonLook::Secondary);
            popup.closeButton = popup.AddButton("settings_exit", ButtonLook::Quiet);
            return popup;
        });
}

// The callbacks and the two starting states are stored first, since the handlers bound further
// down use them. Every widget is tested before it is touched, so one that is missing costs its own
// row and not the rest.
void InGameSettingsPopup::Initialize(bool isChatAvailable, bool isSupportAvailable,
                                     std::function<void(bool)> onVibrationChanged,
                                     std::function<void(bool)> onSoundChanged, std::function<void()> onChatRequested) {
    Log("Initializing in-game settings popup");
    _onVibrationChanged = std::move(onVibrationChanged);
    _onSoundChanged = std::move(onSoundChanged);
    _onChatRequested = std::move(onChatRequested);
    _isSoundOn = Tundrel::IsInGameSoundEnabled();
    // With nothing stored the default of 1 means vibration is on; any stored number other than 1
    // counts as off.
    _isVibrationOn = StoredSettings::GetInt(TundrelConstants::VibrationEnabledKey, 1) == 1;
    // Without a style or a layout both colours keep their earlier values, and a colour that has
    // none is not painted.
    if (const PopupStyleData* style = PopupUIStyleConfig::GetStyle(PopupType::InGameSettings); style && style->layout) {
        _toggleOnBackgroundColor = PopupStyleApplier::ParseHexColor(style->layout->toggleOnBackground, false);
        _toggleOffBackgroundColor = PopupStyleApplier::ParseHexColor(style->layout->toggleOffBackground, false);
    }
    for (Toggle* toggle : {soundToggle.Get(), vibrationToggle.Get()})
        Colour(toggle, _toggleOnBackgroundColor, _toggleOffBackgroundColor);
    SetTitle("Settings");
    SetContent("Sound, vibration and your privacy.");
    SetLabel(legalTermsButton.Get(), "Privacy & Terms");
    SetLabel(chatButton.Get(), "Chat");
    SetLabel(supportButton.Get(), "Help & Support");
    SetLabel(closeButton.Get(), "CLOSE");
    Bind(closeButton.Get(), this, Guarded([this] { Close(); }));
    // Closes this popup before the settings view opens.
    Bind(legalTermsButton.Get(), this, Guarded([this] {
             Close();
             Tundrel::ShowSettingsView();
         }));
    // The row is hidden when chat is not available, though the handler is bound either way.
    if (chatButton) chatButton->Object().Parent()->SetActive(isChatAvailable);
    Bind(chatButton.Get(), this, Guarded([this] {
             if (_onChatRequested) _onChatRequested();
         }));
    if (supportButton) supportButton->Object().Parent()->SetActive(isSupportAvailable);
    Bind(supportButton.Get(), this, Guarded([] { Tundrel::ShowFAQ(); }));
    if (soundToggle) {
        // The starting state is set before the handler is added, so on a first `Initialize` it
        // does not come back as a change made by the user.
        soundToggle->SetIsOn(_isSoundOn, false);
        soundToggle->OnValueChanged.Subscribe(this, [this](bool isOn) {
            _isSoundOn = isOn;
            // The new state is recorded before the callback runs, so a callback that asks for it
            // gets the new value.
            Tundrel::SetInGameSoundEnabled(isOn);
            if (_onSoundChanged) _onSoundChanged(isOn);
        });
    }
    if (vibrationToggle) {
        vibrationToggle->SetIsOn(_isVibrationOn, false);
        vibrationToggle->OnValueChanged.Subscribe(this, [this](bool isOn) {
            _isVibrationOn = isOn;
            StoredSettings::SetInt(TundrelConstants::VibrationEnabledKey, isOn ? 1 : 0);
            // Written out at once, so the choice does not depend on a later flush.
            StoredSettings::Flush();
            if (_onVibrationChanged) _onVibrationChanged(isOn);
        });
    }
    PopupStyleApplier::ApplyToInGameSettings(popupBackgroundImage.Get(), titleTexts);
    const auto primary = PrimaryColor(PopupType::InGameSettings);
    Colour(legalTermsButton.Get(), primary);
    Colour(supportButton.Get(), primary);
    // Chat takes the colour of a switched-on toggle, which sets it apart from the two buttons in
    // the primary colour.
    if (const PopupStyleData* style = PopupUIStyleConfig::GetStyle(PopupType::InGameSettings))
        if (style->layout)
            Colour(chatButton.Get(), PopupStyleApplier::ParseHexColor(style->layout->toggleOnBackground, false));
    Arrange(MaxPopupHeight());
}

}  // namespace publisher
