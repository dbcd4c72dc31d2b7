#pragma once

#include "engine/ui/text.h"
#include "metagame/cards/upgrade_card.h"
#include "metagame/popups/popup_base.h"
#include "metagame/popups/tabs.h"

#include <string>
#include <vector>

namespace metagame {

class PopupMenuBase : public PopupBase {};
class ReminderPopupBase : public PopupBase {};

/// A menu with one card for every upgrade of the upgrade manager, spread over pages by kind when `useTabs` is set.
/// The cards follow the coin balance while the menu is open.
class UpgradePopupMenuBase : public PopupMenuBase {
public:
    engine::Template<UpgradeCard> cardTemplate;
    std::vector<engine::Ref<UpgradeTabPage>> upgradePagesList;
    engine::Ref<TabGroupBase> tabGroup;
    bool useTabs = true;
    std::vector<engine::Ref<engine::Text>> titleTextFieldList;

    std::vector<engine::Ref<UpgradeCard>> SpawnedUpgradeCardsList;

    /// Once: the popup's own build, then the cards.
    void BuildPopup() override;
    void SetUpgrades();
    void SetTabGroup(TabType type);
    void SetByType(UpgradeType type);
    void SetByType(const std::vector<UpgradeType>& types);
    void ChangeTitle(const std::string& title);
    void SetBadgeTransform(engine::GameObject* target);
    void UpdateUpgradeCards();
    void OnPopupOpened() override;
    void OnPopupClosed() override;

private:
    engine::GameObject* PageFor(const UpgradeBase& upgrade) const;
};

/// Cards for a chosen list of upgrades; one purchase closes it.
class UpgradeReminderPopup : public ReminderPopupBase {
public:
    engine::Ref<engine::GameObject> spawnRoot;
    engine::Template<UpgradeCard> cardTemplate;
    std::vector<engine::Ref<engine::Text>> titleTextFieldList;

    std::vector<engine::Ref<UpgradeCard>> SpawnedUpgradeCard;

    /// Upgrades without a copy in the upgrade manager get no card.
    void SetUpgrade(const std::vector<UpgradeBase*>& upgrades);
    void ChangeTitle(const std::string& title);
    void UpdateUpgradeCards();
    void OnPurchase() { OnPopupClosed(); }
    void OnPopupOpened() override;
    void OnPopupClosed() override;
};

}  // namespace metagame
