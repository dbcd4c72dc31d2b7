/*
 * Opens the upgrade menus, the reminder, the cooldown and the upgrade offer through the manager's
 * Open, then hands the popup its content. The content comes second because opening may reuse a
 * kept popup that still shows what it was given before. A popup of an unexpected type stays open
 * but is left unfilled.
 */
#include "engine/core/strings.h"
#include "metagame/offers/sample_offers.h"
#include "metagame/popups/cooldown_popup.h"
#include "metagame/popups/offer_popups.h"
#include "metagame/popups/popup_manager.h"
#include "metagame/popups/upgrade_menu.h"

namespace metagame {
namespace {

constexpr std::string_view DefaultUpgradeTitle = "Upgrades";

UpgradePopupMenuBase* OpenMenu(PopupManager& manager, PopupType popupType, std::string_view title) {
    auto* menu = manager.Open<UpgradePopupMenuBase>(popupType);
    // Set on each opening, so a kept menu does not show the title of its last use. An empty title
    // or one of spaces gives "Upgrades".
    if (menu) menu->ChangeTitle(std::string(engine::IsBlank(title) ? DefaultUpgradeTitle : title));
    return menu;
}

}  // namespace

void PopupManager::OpenCooldownPopup(ICooldownTarget& target, std::shared_ptr<Chronometer> chronometer) {
    if (auto* popup = Open<CooldownPopupBase>(PopupType::CooldownPopup, cooldownSpawnTransform.Get()))
        popup->SetCard(target, std::move(chronometer));
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupTabs(std::string_view title) {
    return OpenMenu(*this, PopupType::PopupUpgrade, title);
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupSingle(std::string_view title) {
    return OpenMenu(*this, PopupType::PopupUpgradeSingle, title);
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupSingle(UpgradeType upgradeType, std::string_view title) {
    UpgradePopupMenuBase* menu = OpenUpgradePopupSingle(title);
    // Must follow the opening, which shows the cards of all active upgrades again and would cancel
    // the filter.
    if (menu) menu->SetByType(upgradeType);
    return menu;
}

UpgradePopupMenuBase* PopupManager::OpenUpgradePopupSingle(const std::vector<UpgradeType>& upgradeTypes,
                                                           std::string_view title) {
    UpgradePopupMenuBase* menu = OpenUpgradePopupSingle(title);
    if (menu) menu->SetByType(upgradeTypes);
    return menu;
}

UpgradeReminderPopup* PopupManager::OpenUpgradeReminder(const std::vector<UpgradeBase*>& upgrades) {
    auto* reminder = Open<UpgradeReminderPopup>(PopupType::ReminderMenu);
    // Replaces the cards of an earlier reminder when the popup was kept.
    if (reminder) reminder->SetUpgrade(upgrades);
    return reminder;
}

PopupBase* PopupManager::OpenUpgradeOffer(UpgradeBase& upgrade) {
    auto* popup = Open<SpecialOfferPopup>(PopupType::Offer);
    if (!popup) return nullptr;
    // The offer lives as long as the popup that shows it.
    auto offer = std::make_shared<UpgradePopupOffer>(upgrade);
    popup->SetUpgrade(*offer);
    // The handler does nothing when called. Its capture shares ownership of the offer, which
    // SetUpgrade received only by reference and which would otherwise end with this function.
    popup->OnClosed.Subscribe(popup, [offer] {});
    return popup;
}

}  // namespace metagame
