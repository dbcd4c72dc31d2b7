#pragma once

#include "engine/engine.h"
#include "metagame/popups/popup_base.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace metagame {

class Chronometer;
class ICooldownTarget;
class IPopupOffer;
class MiniOfferPopup;
class OneTimeSpecialOffer;
class OfferChoicePopup;
class SpecialOfferPopup;
class UpgradeBase;
class UpgradePopupMenuBase;
class UpgradeReminderPopup;
enum class UpgradeType;

/// A popup template with the kind it is registered under.
struct PopupTemplate {
    PopupType popupType = PopupType::PopupClaim;
    engine::Template<PopupBase> build;
};

/// Creates, opens, queues and closes the scene's popups from their templates. One for each scene: a second one
/// destroys its own object. Popups are its children unless a spawn parent is named, so hiding it hides them all.
class PopupManager : public engine::Component {
public:
    static inline engine::Ref<PopupManager> Instance;

    std::vector<PopupTemplate> popupBaseList;
    engine::Ref<engine::GameObject> cooldownSpawnTransform;
    engine::Ref<engine::GameObject> miniOfferSpawnTransform;
    /// The scene's pre-run offer; the level hooks and the generic offers reach it here.
    engine::Ref<OneTimeSpecialOffer> oneTimeSpecialOffer;

    /// Every close raises it; it loads the first queued popup.
    engine::Event<> LoadNextPopup;

    using Callback = std::function<void()>;
    /// Reuses a kept instance as it is, or builds a new copy with these callbacks chained; then opens it. Throws when
    /// no template has that kind.
    PopupBase& LoadPopup(PopupType popupType, Callback onBuilt = {}, Callback onOpened = {}, Callback onClosed = {},
                         engine::GameObject* spawnTransform = nullptr);

    /// Loads a kind and gives its popup as `T`, or null when the instance is not one.
    template <class T>
    T* Open(PopupType popupType, engine::GameObject* spawnTransform = nullptr) {
        return dynamic_cast<T*>(&LoadPopup(popupType, {}, {}, {}, spawnTransform));
    }

    OfferChoicePopup* OpenOfferChoice(bool ignoreLevelCheck);
    SpecialOfferPopup* OpenOfferPopupCentered(IPopupOffer& offer) { return OpenOffer(PopupType::OfferCentered, offer); }
    SpecialOfferPopup* OpenOfferPopupCentered2(IPopupOffer& offer) {
        return OpenOffer(PopupType::OfferCentered2, offer);
    }
    SpecialOfferPopup* OpenSpecialOfferPopup(IPopupOffer& offer) { return OpenOffer(PopupType::Offer, offer); }
    /// One level of the upgrade, in the special offer popup, which keeps the offer while it lives.
    PopupBase* OpenUpgradeOffer(UpgradeBase& upgrade);
    /// Under the mini offer's own parent, clear of the steering area.
    MiniOfferPopup* OpenMiniOfferPopup(IPopupOffer& offer);

    /// Under the cooldown's own parent.
    void OpenCooldownPopup(ICooldownTarget& target, std::shared_ptr<Chronometer> chronometer);
    // The upgrade menus. A blank title becomes "Upgrades".
    void OpenUpgradePopup() { LoadPopup(PopupType::PopupUpgrade); }
    UpgradePopupMenuBase* OpenUpgradePopupTabs(std::string_view title);
    UpgradePopupMenuBase* OpenUpgradePopupSingle(std::string_view title);
    UpgradePopupMenuBase* OpenUpgradePopupSingle(UpgradeType upgradeType, std::string_view title);
    UpgradePopupMenuBase* OpenUpgradePopupSingle(const std::vector<UpgradeType>& upgradeTypes, std::string_view title);
    UpgradeReminderPopup* OpenUpgradeReminder(const std::vector<UpgradeBase*>& upgrades);
    void OpenLessonPopup() { LoadPopup(PopupType::LessonMenu); }

    /// False while the player has not reached the level at which the level-end offer choice first shows.
    bool IsOfferChoiceLevelReached() const;
    int OfferChoicePopupShowLevelNumber() const;

    void OpenPopup() { LoadNextPopup.Raise(); }
    void QueuePopup(PopupType popupType) { _popupQueue.push_back(popupType); }
    void NextPopup();
    /// Closes every shown popup under the manager.
    void CloseAllPopups();
    /// Throws when no lesson menu is kept.
    void CloseLessonPopup();

    /// The store's screen covers the popups while it is open.
    void OnStoreOpened() { Object().SetActive(false); }
    void OnStoreClosed() { Object().SetActive(true); }

    const std::vector<PopupTemplate>& PopupBaseList() const { return popupBaseList; }

private:
    SpecialOfferPopup* OpenOffer(PopupType popupType, IPopupOffer& offer);
    void OnCreate() override;
    void OnDestroy() override;

    std::map<PopupType, const PopupTemplate*> _popupDict;
    std::map<PopupType, engine::Ref<PopupBase>> _persistentPopupDict;
    std::deque<PopupType> _popupQueue;
};

}  // namespace metagame
