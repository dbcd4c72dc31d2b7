/*
 * Turns a popup kind into an open popup. Creation indexes the templates by kind; LoadPopup then
 * takes a kept instance or copies and builds a template, and opens the result. The typed openers
 * go through the same path and fill the popup once it is open. Queued kinds wait until
 * LoadNextPopup is raised, and each raise loads one of them.
 */
#include "metagame/popups/popup_manager.h"

#include "engine/scene/required_fields.h"
#include "framework/game/game_manager.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "metagame/popups/mini_offer_popup.h"
#include "metagame/popups/offer_popups.h"

#include <fmt/format.h>
#include <stdexcept>

namespace metagame {
namespace {

constexpr int DefaultOfferChoiceShowLevel = 3;

}  // namespace

void PopupManager::OnCreate() {
    // A second manager leaves before it subscribes or indexes anything, so the first one stays in
    // charge.
    if (Instance && Instance.Get() != this) {
        Object().Destroy();
        return;
    }
    Instance = this;
    LoadNextPopup.Subscribe(this, &PopupManager::NextPopup);
    // The index holds pointers into popupBaseList, so the list must not grow, shrink or be
    // reordered after this.
    for (const PopupTemplate& entry : popupBaseList) {
        if (!_popupDict.emplace(entry.popupType, &entry).second)
            throw std::logic_error(fmt::format("Popup type {} has two templates.", static_cast<int>(entry.popupType)));
    }
}

void PopupManager::OnDestroy() {
    // A duplicate that destroys itself also comes through here and must not clear the reference to
    // the manager in use.
    if (Instance.Get() == this) Instance = {};
}

PopupBase& PopupManager::LoadPopup(PopupType popupType, Callback onBuilt, Callback onOpened, Callback onClosed,
                                   engine::GameObject* spawnTransform) {
    PopupBase* popup = nullptr;
    // A kept popup skips the build, and the callbacks and spawn parent passed in have no effect on
    // it.
    if (const auto kept = _persistentPopupDict.find(popupType); kept != _persistentPopupDict.end() && kept->second) {
        popup = kept->second.Get();
    } else {
        const auto found = _popupDict.find(popupType);
        if (found == _popupDict.end() || !found->second->build)
            throw std::logic_error(fmt::format("Popup type {} has no template.", static_cast<int>(popupType)));
        popup = &engine::Instantiate(found->second->build, spawnTransform ? spawnTransform : &Object());
        popup->Object().SetLocalPosition({}).SetLocalRotation(engine::NoRotation);
        // Subscribed before BuildPopup, so that events raised during the build already reach the
        // caller.
        if (onBuilt) popup->OnBuilt.Subscribe(popup, std::move(onBuilt));
        if (onOpened) popup->OnOpened.Subscribe(popup, std::move(onOpened));
        if (onClosed) popup->OnClosed.Subscribe(popup, std::move(onClosed));
        popup->BuildPopup();
    }
    popup->OnPopupOpened();
    if (popup->isPersistent && !_persistentPopupDict.contains(popupType)) _persistentPopupDict[popupType] = popup;
    return *popup;
}

OfferChoicePopup* PopupManager::OpenOfferChoice(bool ignoreLevelCheck) {
    // Null means either that the level is too low or that the opened popup has another type. In
    // the second case the popup is on screen all the same.
    if (!ignoreLevelCheck && !IsOfferChoiceLevelReached()) return nullptr;
    OfferChoicePopup* popup = Open<OfferChoicePopup>(PopupType::OfferChoice);
    if (popup) popup->SetUpgrade();
    return popup;
}

SpecialOfferPopup* PopupManager::OpenOffer(PopupType popupType, IPopupOffer& offer) {
    SpecialOfferPopup* popup = Open<SpecialOfferPopup>(popupType);
    if (popup) popup->SetUpgrade(offer);
    return popup;
}

MiniOfferPopup* PopupManager::OpenMiniOfferPopup(IPopupOffer& offer) {
    // The parent counts only when a new copy is made; without one, LoadPopup falls back to the
    // manager's own object.
    MiniOfferPopup* popup = Open<MiniOfferPopup>(PopupType::MiniOffer, miniOfferSpawnTransform.Get());
    if (popup) popup->SetOffer(offer);
    return popup;
}

int PopupManager::OfferChoicePopupShowLevelNumber() const {
    return framework::PublisherExtension::GetRemoteInt(framework::RemoteKeys::EndUpgradeShowLevelNumber,
                                                       DefaultOfferChoiceShowLevel);
}

bool PopupManager::IsOfferChoiceLevelReached() const {
    const framework::GameManager* game = framework::Singleton::Get<framework::GameManager>();
    const int levelNumber = game ? game->Record().levelNumber : 0;
    // The recorded number is raised by one before the comparison. With a threshold of 3, a record
    // of 1 gives 2 and fails, while 2 gives 3 and passes; without a game manager the record counts
    // as 0.
    return levelNumber + 1 >= OfferChoicePopupShowLevelNumber();
}

void PopupManager::NextPopup() {
    if (_popupQueue.empty()) return;
    const PopupType next = _popupQueue.front();
    // Taken off before loading, so a load that throws or raises LoadNextPopup again does not meet
    // the same entry.
    _popupQueue.pop_front();
    LoadPopup(next);
}

void PopupManager::CloseAllPopups() {
    for (PopupBase* popup : Object().GetAllInChildren<PopupBase>()) {
        const engine::Ref<PopupBase> alive = popup;
        // Popups that are already hidden, such as closed persistent ones, are passed over.
        if (alive && alive->IsActiveAndEnabled()) alive->OnPopupClosed();
    }
}

void PopupManager::CloseLessonPopup() {
    const auto kept = _persistentPopupDict.find(PopupType::LessonMenu);
    if (kept == _persistentPopupDict.end() || !kept->second) throw std::logic_error("No lesson menu is kept to close.");
    kept->second->OnPopupClosed();
}

namespace {

// Kinds that are not listed here, such as LessonMenu, are not checked by this rule; LoadPopup
// throws when one of them has no template. An entry without a build counts as missing, as it does
// in LoadPopup.
const engine::Requires<PopupManager> popupManagerNeeds([](const PopupManager& popups, engine::RequiredFields& field) {
    // A template for each kind of popup that the game's flow opens.
    const auto holds = [&](PopupType type) {
        return std::ranges::any_of(popups.popupBaseList, [type](const PopupTemplate& popup) {
            return popup.popupType == type && popup.build;
        });
    };
    field("popupBaseList[OfferChoice]", holds(PopupType::OfferChoice));
    field("popupBaseList[MiniOffer]", holds(PopupType::MiniOffer));
    field("popupBaseList[OfferCentered]", holds(PopupType::OfferCentered));
    field("popupBaseList[OfferCentered2]", holds(PopupType::OfferCentered2));
    field("miniOfferSpawnTransform", popups.miniOfferSpawnTransform);
    field("oneTimeSpecialOffer", popups.oneTimeSpecialOffer);
});

}  // namespace

}  // namespace metagame
