/*
 * Hosts the popups: it keeps the registered templates, the overlay canvas and the one popup that
 * is open. Open closes the current popup, builds the new one under the canvas and starts a task
 * that limits its height at the end of the frame. Every failure after the canvas is switched on
 * switches it off again, because its dark background would otherwise block the game with nothing
 * to dismiss. A reopen step travels with the current popup and becomes the replaced step when
 * another popup takes its place.
 */
#include "publisher/popups/popup_manager.h"

#include "publisher/follow/social_popup.h"
#include "publisher/settings/settings_popups.h"

#include "engine/core/immortal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/popups/ad_consent_popups.h"
#include "publisher/popups/age_blocked_popup.h"
#include "publisher/popups/base_popup.h"
#include "publisher/popups/legal_popups.h"
#include "publisher/popups/message_popups.h"
#include "publisher/popups/service_popups.h"

#include <fmt/format.h>

#include <limits>

namespace publisher {
namespace {

constexpr std::string_view Tag = "TundrelPopupManager";
constexpr std::string_view NotBlocked = "Canvas NOT activated - game flow not blocked";

Ref<TundrelPopupManager>& TheInstance() {
    return Immortal<Ref<TundrelPopupManager>>();
}

// The transparent comparator lets Open look up a string_view without building a string first.
std::map<std::string, Template<BasePopup>, std::less<>>& Templates() {
    return Immortal<std::map<std::string, Template<BasePopup>, std::less<>>>();
}

}  // namespace

TundrelPopupManager::~TundrelPopupManager() {
    EndLifetime();
}

TundrelPopupManager* TundrelPopupManager::Existing() {
    return TheInstance().Get();
}

TundrelPopupManager& TundrelPopupManager::Instance() {
    if (TundrelPopupManager* existing = Existing()) return *existing;
    GameObject& object = GameObject::Create("TundrelPopupManager");
    object.KeepAcrossLoads();
    return object.Add<TundrelPopupManager>();
}

void TundrelPopupManager::OnCreate() {
    TheInstance() = Ref<TundrelPopupManager>(this);
    // The static initialiser runs once per process, even if the manager is created again. The
    // comma operator calls the registrations from left to right and yields the final true.
    static const bool isRegistered = (RegisterLegalPopups(), RegisterAdConsentPopups(), RegisterServicePopups(),
                                      RegisterMessagePopups(), RegisterAgeBlockedPopup(), SocialPopup::Register(),
                                      SettingsPopup::Register(), InGameSettingsPopup::Register(), true);
    (void)isRegistered;
}

void TundrelPopupManager::RegisterTemplate(std::string path, Template<BasePopup> builder) {
    // Registering a path a second time replaces its earlier builder.
    Templates()[std::move(path)] = std::move(builder);
}

GameObject& TundrelPopupManager::GetOrCreateCanvas() {
    // The canvas is built once and then reused, being switched on and off with the popups.
    if (_popupCanvas) return *_popupCanvas;
    GameObject& canvasObject = Object().AddChild("TundrelPopupCanvas");
    auto& canvas = canvasObject.Add<engine::Canvas>();
    canvas.sortOrder = SortOrder;
    canvas.referenceResolution = ReferenceResolution;
    canvas.match = 0.5f;
    canvasObject.Add<RectNode>();
    GameObject& blocker = canvasObject.AddChild("BlockingBackground");
    blocker.Add<RectNode>().Stretch();
    auto& image = blocker.Add<UiImage>();
    image.color = Color{0, 0, 0, 0.7f};
    // Lets the full-size background take the taps that would otherwise reach the game behind it.
    image.raycastTarget = true;
    TundrelLog::Log(Tag, "Created blocking background");
    canvasObject.SetActive(false);
    TundrelLog::Log(Tag, "Created popup canvas");
    _popupCanvas = canvasObject;
    return canvasObject;
}

BasePopup* TundrelPopupManager::Open(std::string_view path, bool (*isWanted)(BasePopup&), std::string_view typeName) {
    // The step being replaced is remembered so that a stand-in such as the offline notice can give it back.
    std::function<void()> replaced = std::exchange(_currentReopen, nullptr);
    // This also clears _currentReopen, which is why the step has to be taken out before the call.
    CloseCurrentPopup();
    GameObject& canvas = GetOrCreateCanvas();
    const auto found = Templates().find(path);
    if (found == Templates().end()) {
        TundrelLog::LogError(Tag, fmt::format("Failed to load popup template: {}", path));
        TundrelLog::LogError(Tag, fmt::format("Expected a template registered as {}", path));
        TundrelLog::LogError(Tag, NotBlocked);
        return nullptr;
    }
    BasePopup* popup = nullptr;
    try {
        canvas.SetActive(true);
        popup = &Instantiate(found->second, &canvas);
    } catch (const std::exception& error) {
        TundrelLog::LogError(Tag, std::string("Exception creating popup: ") + error.what());
        TundrelLog::LogError(Tag, NotBlocked);
        canvas.SetActive(false);
        return nullptr;
    }
    // The type is checked before the popup becomes current, so the cast in ShowPopup succeeds for
    // whatever popup this function returns.
    if (!isWanted(*popup)) {
        TundrelLog::LogError(Tag, fmt::format("The popup has no component {}", typeName));
        TundrelLog::LogError(Tag, NotBlocked);
        popup->Object().Destroy();
        canvas.SetActive(false);
        return nullptr;
    }
    _currentPopup = popup;
    _replacedStep = std::move(replaced);
    _constraint = ConstrainHeight(Ref<BasePopup>(popup));
    TundrelLog::Log(Tag, fmt::format("✓ Popup shown: {}", path));
    return popup;
}

Task<> TundrelPopupManager::ConstrainHeight(Ref<BasePopup> popup) {
    // ShowPopup returns before the caller has filled in the texts. Waiting for the end of the
    // frame lets an Initialize called right after it finish, so the real content is measured.
    co_await EndOfFrame();
    // The popup may have been closed or replaced during the wait, so the Ref is tested again
    // before use.
    if (!popup || popup->Object().IsAwaitingDestruction()) {
        TundrelLog::Log(Tag, "Popup was destroyed before constraints could be applied");
        co_return;
    }
    const engine::Canvas* canvas = _popupCanvas ? _popupCanvas->Get<engine::Canvas>() : nullptr;
    const float canvasHeight = canvas ? canvas->Size().y : ReferenceResolution.y;
    const float maxHeight = canvasHeight * maxScreenHeightRatio;
    // Laid out whole first, so that the log tells how tall the popup wanted to be.
    popup->Arrange(std::numeric_limits<float>::max());
    const float height = popup->panel ? popup->panel->size.y : 0;
    TundrelLog::Log(
        Tag, fmt::format("Popup height: {0}, Max allowed: {1}, Canvas height: {2}", height, maxHeight, canvasHeight));
    if (height > maxHeight) TundrelLog::Log(Tag, "Popup exceeds max height - constraining");
    // Needed even when the popup fits, since the pass above had no limit. On a canvas 2532 high
    // the limit is 2278.8, so a popup that wanted 2600 is arranged within 2278.8.
    popup->Arrange(maxHeight);
    Interface::Layout();
}

void TundrelPopupManager::CloseCurrentPopup() {
    if (BasePopup* popup = _currentPopup.Get()) {
        TundrelLog::Log(Tag, "Closing popup");
        popup->Object().Destroy();
    }
    _currentPopup = nullptr;
    _currentReopen = nullptr;
    _constraint.Stop();
    if (_popupCanvas) _popupCanvas->SetActive(false);
}

BasePopup* TundrelPopupManager::CurrentPopup() const {
    BasePopup* popup = _currentPopup.Get();
    // Destroy only marks the object, so the Ref may still point to a popup that is on its way out.
    // Such a popup counts as closed.
    return popup && !popup->Object().IsAwaitingDestruction() ? popup : nullptr;
}

void TundrelPopupManager::SetReopen(std::function<void()> reopen) {
    // Has to be called after the step's popup is opened, because opening or closing a popup clears
    // it.
    _currentReopen = std::move(reopen);
}

std::function<void()> TundrelPopupManager::TakeReplacedStep() {
    // Taking the step empties it, so a second call returns an empty function.
    return std::exchange(_replacedStep, nullptr);
}

}  // namespace publisher
