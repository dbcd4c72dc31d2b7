/*
 * Leads the player from the first scene to the game scene. Init starts the SDK, whose open result
 * goes either straight to the consent-management step or first to the terms, shown by the
 * in-engine popup or, failing that, the native dialog. PlayGame enters the consent step too, and
 * the ends of that step meet in LoadGameScene. There a flag lets only the first call through, and
 * a task on the core waits out the minimum time before the scene changes.
 */
#include "publisher/startup/tundrel_ui.h"

#include "engine/core/immortal.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "publisher/bridge/tundrel_android.h"
#include "publisher/compliance/compliance_manager.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/core/utils.h"
#include "publisher/events/tundrel.h"
#include "publisher/popups/legal_popups.h"
#include "publisher/popups/popup_manager.h"
#include "publisher/popups/popup_ui_config.h"

namespace publisher {
namespace {

constexpr std::string_view Flow = "TUNDREL-FLOW";

Ref<TundrelUI>& TheInstance() {
    return Immortal<Ref<TundrelUI>>();
}

// A record that is not an object, a missing name and a value that is not a string all give empty
// text, so terms that lack a field do not throw.
std::string TextOf(const Json& record, std::string_view name) {
    if (!record.is_object()) return "";
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

/// Waits on the core, which outlives the first scene, until the minimum time has passed.
Task<> LoadWhenDue(Lifetime, double startTime) {
    // The minimum is read once, when the wait begins, so a remote change during the wait has no
    // effect on it. With the default 2.5 and a start at 1.0, consent steps that end at 3.0 wait
    // until the clock has passed 3.5, while steps that end at 6.0 load without waiting a frame.
    const float minimum = RemoteConfig::GetInstance().GetFloat("tundrel_minimum_time_to_load_gamescene",
                                                               TundrelUI::DefaultMinimumLoadSeconds);
    while (Time::Now() - startTime <= minimum) co_await NextFrame();
    TundrelLog::Log("LOAD", "Loading Game Scene");
    Scenes::Load(TundrelUI::GameSceneIndex);
}

// The first match in root order wins, and a root's own name is tested before anything beneath it.
// Null means that no live root or its Find has the name.
GameObject* FindByName(std::string_view name) {
    for (GameObject* root : World::Get().Roots()) {
        if (root->IsAwaitingDestruction()) continue;
        if (root->name == name) return root;
        if (GameObject* found = root->Find(name)) return found;
    }
    return nullptr;
}

/// The in-engine terms popup, when the remote choice allows it. False when it is not used or cannot open: the
/// native dialog then asks instead, so the start never waits on a screen with nothing to press.
bool ShowTermsPopup(const Json& tos) {
    if (!PopupUIConfig::UseNewPopupSystem(PopupType::Tos)) return false;
    TundrelLog::Log(Flow, "2. TundrelUI - ONOPEN - EDITOR - GDPR IS REQUIRED");
    TundrelLog::Log(Flow, "ShowTos - Using New Popup System");
    TundrelPopupManager& host = TundrelPopupManager::Instance();
    auto* popup = host.ShowPopup<TOSPopup>(popup_paths::Tos);
    if (!popup) return false;
    popup->Initialize(TextOf(tos, "content"), TextOf(tos, "terms_of_service_text"), TextOf(tos, "terms_of_service_url"),
                      TextOf(tos, "privacy_policy_text"), TextOf(tos, "privacy_policy_url"),
                      TextOf(tos, "consent_text_action_button"), [] {
                          // The manager is looked up when the button is pressed, not when the
                          // popup opens, so a press does nothing if there is none by then.
                          if (auto* manager = TundrelComplianceManager::Existing()) manager->SendTosAccept();
                      });
    // The terms are captured by value, because the reopening can happen long after the caller's
    // reference has ended.
    host.SetReopen([tos] { ShowTermsPopup(tos); });
    return true;
}

}  // namespace

TundrelUI::~TundrelUI() {
    // Called in this class's own destructor, while its members still exist; by the time the base
    // destructor runs they are gone.
    EndLifetime();
}

TundrelUI* TundrelUI::Instance() {
    return TheInstance().Get();
}

void TundrelUI::OnCreate() {
    // The newest component replaces the one held before, so Instance answers with the last one
    // created.
    TheInstance() = Ref<TundrelUI>(this);
}

void TundrelUI::OnStart() {
    Time::SetTargetFrameRate(60);
    Init();
}

void TundrelUI::Init() {
    // Taken before anything else, so the time spent on the SDK's start and on the player's consent
    // counts towards the minimum loading time.
    _startTime = Time::Now();
    _loaderUI = FindByName("loader");
    ShowLoaderUI();
    // The subscriptions come before Tundrel::Init, so that an event raised during that call
    // already finds its listeners.
    TundrelCore::onInitialized().Subscribe(this, [] { TundrelLog::Log("INIT", "Tundrel Initialized"); });
    TundrelCore::onOpen().Subscribe(this, &TundrelUI::OnOpen);
    TundrelCore::onRemoteConfigLoaded().Subscribe(this, [] {
        Log::Info(
            "Tundrel Remote Config Loaded, we can retrieve configuration params via RemoteConfig.GetInstance().Get() "
            "or other variant methods..");
    });
    Tundrel::Init();
}

void TundrelUI::ShowLoaderUI() {
    if (_loaderUI) _loaderUI->SetActive(true);
}

void TundrelUI::OnOpen(bool isRequired, const Json& tos) {
    Log::Info("Tundrel Open Result, we can start the game or show gdpr -> {}", isRequired ? "True" : "False");
    if (!isRequired) {
        TundrelLog::Log(Flow, "2. TundrelUI - ONOPEN - ANDROID - GDPR IS NOT REQUIRED");
        LoadGameSceneWithCmp(std::nullopt);
        return;
    }
    if (ShowTermsPopup(tos)) return;
    TundrelLog::Log(Flow, "2. TundrelUI - ONOPEN - ANDROID - GDPR IS REQUIRED");
    TundrelAndroid::ShowConsentDialogOnUiThread({
        .dialogSubviewType = "CONTENT",
        .text = TextOf(tos, "content"),
        .buttonTitle = TextOf(tos, "consent_text_action_button"),
        .privacyPolicyText = TextOf(tos, "privacy_policy_text"),
        .privacyPolicyUrl = TextOf(tos, "privacy_policy_url"),
        .termsOfServiceText = TextOf(tos, "terms_of_service_text"),
        .termsOfServiceUrl = TextOf(tos, "terms_of_service_url"),
    });
}

void TundrelUI::PlayGame() {
    TundrelLog::Log(Flow, "3. TUNDRELUI - PlayGame - ANDROID");
    LoadGameSceneWithCmp(std::nullopt);
}

void TundrelUI::LoadGameSceneWithCmp(std::optional<std::string> trackingStatus) {
    const RemoteConfig& config = RemoteConfig::GetInstance();
    // No status is not a denial: std::nullopt gives false here, and with it neither automatic
    // denial nor a delayed start. A status such as "denied" gives true, and with the default
    // settings both of those follow, since the switch is on and 24 is not 0.
    const bool isTrackingDenied = trackingStatus && *trackingStatus != "authorized";
    const bool isAutoDeny = isTrackingDenied && config.GetBool("is_auto_deny_enabled", true);
    const bool isDelayedStart = isTrackingDenied && config.GetInt("cmp_delay_hour", 24) != 0;
    TundrelCore* core = TundrelCore::Instance();
    const bool isEea = core && Utils::IsEeaCountry(core->GetOpenResponse().user_country.value_or(""));
    const bool isForced = config.GetBool("cmp_forced", false);
    const bool isEnabled = core && core->isCmpEnabled;
    // A missing adapter must not keep the player out of the game, so the scene is loaded without a
    // consent step.
    if (!core || !core->ConsentTundrelAdapter) {
        TundrelLog::LogError(Flow, "The consent-management adapter is missing");
        LoadGameScene();
        return;
    }
    // The answers can come after this component is gone, so each callback tests this reference
    // before it uses the component.
    Ref<TundrelUI> self(this);
    core->ConsentTundrelAdapter->InitializeCmp(
        isEnabled, isEea, isForced, isAutoDeny, isDelayedStart,
        [self](bool isInitialized, bool shouldCollectConsent) {
            if (!self) return;
            if (isInitialized) {
                Params params = Params::New().Set("shouldCollectConsent", shouldCollectConsent ? "True" : "False");
                Tundrel::Event("cmp_popup_ready_to_display", -1, &params);
                // When consent is still to be collected, this callback stops here and leaves the
                // rest to the two below: one sets the sharing options and the other loads the
                // game. When nothing is to be collected, or the start of the consent step failed,
                // both happen at once in this callback.
                if (shouldCollectConsent) return;
            }
            self->SetAttributionSharingOptions();
            TundrelLog::Log(Flow, isInitialized ? "4. TUNDRELUI - LoadGameSceneWithCmp - IOS - ISINITIALIZED TRUE"
                                                : "4. TUNDRELUI - LoadGameSceneWithCmp - IOS - ISINITIALIZED FALSE");
            self->LoadGameScene();
        },
        [self] {
            if (self) self->SetAttributionSharingOptions();
        },
        [self] {
            if (self) self->LoadGameScene();
        });
}

void TundrelUI::SetAttributionSharingOptions() {
    const TundrelCore* core = TundrelCore::Instance();
    if (!core || !core->ConsentTundrelAdapter) {
        TundrelLog::LogError(Flow, "The consent-management adapter is missing");
        return;
    }
    // This adapter is optional and its absence is no error, unlike that of the consent adapter
    // above.
    if (!core->AttributionTundrelAdapter) return;
    const bool isEea = Utils::IsEeaCountry(core->GetOpenResponse().user_country.value_or(""));
    const IConsentTundrelAdapter& consent = *core->ConsentTundrelAdapter;
    // The recorded consent is passed on only when the remote switch is on and a choice has been
    // made; otherwise the adapter learns the region alone.
    if (RemoteConfig::GetInstance().GetBool("consent_mode_v2_enabled", false) && consent.DidAttributionConsentSet())
        core->AttributionTundrelAdapter->SetTrackThirdPartySharing(isEea, consent.GetAttributionConsentStatus(),
                                                                   consent.GetAttributionConsentStatus());
    else
        core->AttributionTundrelAdapter->SetTrackThirdPartySharing(isEea);
}

// The flag is set when the load is requested, so HasLoadedGameScene answers true while the minimum
// time is still running.
void TundrelUI::LoadGameScene() {
    // The chain may end more than once, through a second answer of a dialog: the game loads once.
    if (std::exchange(_isGameSceneRequested, true)) return;
    TundrelLog::Log(Flow, "END. TUNDRELUI - LoadGameScene");
    TundrelCore* core = TundrelCore::Instance();
    // The wait needs the core as its owner; without one the scene is loaded at once.
    if (!core) {
        Scenes::Load(GameSceneIndex);
        return;
    }
    if (core->PushTundrelAdapter) core->PushTundrelAdapter->AskPushPermission();
    LoadWhenDue(core, _startTime);
}

}  // namespace publisher
