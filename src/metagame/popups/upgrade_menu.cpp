/*
 * Fills the upgrade menu and the reminder with cards and keeps those cards current while the popup
 * is open. The menu makes its cards once, during the build, and afterwards only shows or hides
 * them by upgrade state, kind or tab. The reminder makes new cards for each list it is given. Both
 * refresh their cards on opening and again through the coin callback, which is dropped on closing.
 */
#include "metagame/popups/upgrade_menu.h"

#include "framework/registry/singleton.h"
#include "metagame/upgrades_system/upgrade_manager.h"

#include <algorithm>

namespace metagame {
namespace {

// Cards that are already gone are skipped, and the list ends empty, so it can be filled again at
// once.
void DestroyCards(std::vector<engine::Ref<UpgradeCard>>& cards) {
    for (const auto& card : cards)
        if (card) card->Object().Destroy();
    cards.clear();
}

void ShowTitle(const std::vector<engine::Ref<engine::Text>>& fields, const std::string& title) {
    for (const auto& field : fields)
        if (field) field->text = title;
}

void UpdateCards(const std::vector<engine::Ref<UpgradeCard>>& cards) {
    for (const auto& card : cards)
        if (card) card->UpdateCard();
}

}  // namespace

void UpgradePopupMenuBase::BuildPopup() {
    if (IsBuilt()) return;
    PopupBase::BuildPopup();
    SetUpgrades();
}

// The list must not be empty, which SetUpgrades checks first. The first page that lists the kind
// wins; with three pages, a kind that none of them lists goes to the third. Without tabs every
// card goes to that last page.
engine::GameObject* UpgradePopupMenuBase::PageFor(const UpgradeBase& upgrade) const {
    engine::GameObject* parent =
        upgradePagesList.back() ? upgradePagesList.back()->upgradeCardSpawnRoot.Get() : nullptr;
    if (!useTabs) return parent;
    for (const auto& page : upgradePagesList)
        if (page && std::ranges::find(page->upgradeTypeList, upgrade.upgradeType) != page->upgradeTypeList.end())
            return page->upgradeCardSpawnRoot.Get();
    return parent;
}

void UpgradePopupMenuBase::SetUpgrades() {
    // The old cards go first, so a repeated call does not double them. If the pages, template or
    // manager are missing, the menu stays empty.
    DestroyCards(SpawnedUpgradeCardsList);
    if (upgradePagesList.empty() || !cardTemplate) return;
    const auto* manager = framework::Singleton::Get<UpgradeManager>();
    if (!manager) return;
    for (const auto& upgrade : manager->AllUpgradesList()) {
        UpgradeCard& card = engine::Instantiate(cardTemplate, PageFor(*upgrade));
        card.SetUpgradeCard(*upgrade);
        // Sets the status on the manager's own upgrade, before IsActive is read to show or hide
        // the card. Calling SetUpgrades again therefore applies the starting status anew.
        upgrade->SetActiveStatus(!upgrade->manuelStart);
        card.Object().SetActive(upgrade->IsActive);
        SpawnedUpgradeCardsList.emplace_back(card);
    }
}

// Goes through the same calls as a pointer would. When several tabs have the type, the last one in
// the row ends up selected, and when none has it the selection stays as it was.
void UpgradePopupMenuBase::SetTabGroup(TabType type) {
    if (!tabGroup) return;
    for (const auto& button : tabGroup->tabButtonList) {
        if (!button) continue;
        tabGroup->OnTabExit(*button);
        if (button->currentTabType == type) tabGroup->OnTabDown(*button);
    }
    // A selection that moved along the row would otherwise leave the page it left open.
    tabGroup->ResetButtons();
}

void UpgradePopupMenuBase::SetByType(UpgradeType type) {
    SetByType(std::vector<UpgradeType>{type});
}

void UpgradePopupMenuBase::SetByType(const std::vector<UpgradeType>& types) {
    for (const auto& card : SpawnedUpgradeCardsList) {
        if (!card || !card->MyUpgradeBase) continue;
        const UpgradeBase& upgrade = *card->MyUpgradeBase;
        // The filter only narrows: a card of a listed kind stays hidden while its upgrade is
        // inactive.
        card->Object().SetActive(upgrade.IsActive && std::ranges::find(types, upgrade.upgradeType) != types.end());
    }
}

void UpgradePopupMenuBase::ChangeTitle(const std::string& title) {
    ShowTitle(titleTextFieldList, title);
}

void UpgradePopupMenuBase::SetBadgeTransform(engine::GameObject* target) {
    for (const auto& card : SpawnedUpgradeCardsList)
        if (card) card->SetBadgeTargetTransform(target);
}

void UpgradePopupMenuBase::UpdateUpgradeCards() {
    UpdateCards(SpawnedUpgradeCardsList);
}

void UpgradePopupMenuBase::OnPopupOpened() {
    PopupBase::OnPopupOpened();
    // Shows the cards of all active upgrades again, which undoes an earlier SetByType. A filter
    // must therefore be applied after the opening.
    for (const auto& card : SpawnedUpgradeCardsList)
        if (card && card->MyUpgradeBase) card->Object().SetActive(card->MyUpgradeBase->IsActive);
    UpdateUpgradeCards();
    FollowCoins(*this, [this] { UpdateUpgradeCards(); });
}

void UpgradePopupMenuBase::OnPopupClosed() {
    PopupBase::OnPopupClosed();
    StopFollowingCoins(*this);
}

void UpgradeReminderPopup::SetUpgrade(const std::vector<UpgradeBase*>& upgrades) {
    DestroyCards(SpawnedUpgradeCard);
    const auto* manager = framework::Singleton::Get<UpgradeManager>();
    if (!manager || !cardTemplate) return;
    for (const UpgradeBase* upgrade : upgrades) {
        // The card works on the manager's copy, found by key name, and not on the object the
        // caller passed. Null entries are skipped.
        UpgradeBase* copy = upgrade ? manager->GetUpgradeClone(upgrade->upgradeKeyName) : nullptr;
        if (!copy) continue;
        UpgradeCard& card = engine::Instantiate(cardTemplate, spawnRoot ? spawnRoot.Get() : &Object());
        SpawnedUpgradeCard.emplace_back(card);
        card.SetUpgradeCard(*copy);
        card.OnClaimAction.Subscribe(this, &UpgradeReminderPopup::OnPurchase);
    }
}

void UpgradeReminderPopup::ChangeTitle(const std::string& title) {
    ShowTitle(titleTextFieldList, title);
}

void UpgradeReminderPopup::UpdateUpgradeCards() {
    UpdateCards(SpawnedUpgradeCard);
}

void UpgradeReminderPopup::OnPopupOpened() {
    PopupBase::OnPopupOpened();
    UpdateUpgradeCards();
    // Cards may be set only after the opening. The callback reads the list when it runs, so it
    // covers those as well.
    FollowCoins(*this, [this] { UpdateUpgradeCards(); });
}

void UpgradeReminderPopup::OnPopupClosed() {
    PopupBase::OnPopupClosed();
    StopFollowingCoins(*this);
}

}  // namespace metagame
