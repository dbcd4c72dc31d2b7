/*
 * Combines the catalogue, the saved record and the remote texts into one set of shared item
 * copies, and keeps the saved record in step with them. Initialize has to run first, because the
 * lookups, store lists and reward schedule all work on the copies it makes. A purchase or unlock
 * sets a flag on a copy, replaces that item's text entry in the record and writes the file. The
 * store lists are decoded from those entries again on each call, so a changed flag that is not
 * saved is overwritten there. The schedule holds plain pointers into the copies, which the two
 * item vectors own.
 */
#include "metagame/cosmetics/cosmetic_manager.h"

#include "framework/data/resource_container.h"
#include "framework/game/game_manager.h"
#include "framework/helpers/debug_log.h"
#include "framework/registry/singleton.h"
#include "framework/remote/publisher_extension.h"
#include "metagame/cosmetics/cosmetic_encoder.h"
#include "metagame/cosmetics/cosmetic_kind.h"

#include <algorithm>
#include <fmt/format.h>

namespace metagame {
namespace {

constexpr std::string_view EndGameRewardKey = "v1_shop_end_game_reward";
// The sort place of items without a reward level. It puts them behind the scheduled ones as long
// as reward levels stay below this number.
constexpr int UnorderedStorePlace = 999999999;
constexpr engine::Color MessageColor{1, 0, 0, 1};

void DebugMessage(std::string_view message) {
    if (framework::DebugTool::CheckEnableDebug()) framework::DebugTool::Debug(message, MessageColor);
}

// Relies on each saved element ending with its own slash, as GetVariationKey writes it, since
// nothing is put between the elements.
std::string Joined(const std::vector<std::string>& list) {
    std::string text;
    for (const std::string& entry : list) text += entry;
    return text;
}

/// The name that a saved list element begins with.
std::string_view NameOf(std::string_view entry) {
    // Without a comma, find gives npos and the whole element counts as the name.
    return entry.substr(0, entry.find(CosmeticEncoder::ValueSeperator));
}

// Removes every element with this name, so duplicates go too.
void RemoveByName(std::vector<std::string>& saved, std::string_view name) {
    std::erase_if(saved, [&](const std::string& entry) { return NameOf(entry) == name; });
}

// Returns the first match, or null. The pointer does not own the item and is valid only while the
// vector keeps it.
template <class T>
T* FindNamedItem(const std::vector<std::shared_ptr<T>>& items, std::string_view name) {
    for (const auto& item : items)
        if (item->cosmeticName == name) return item.get();
    return nullptr;
}

// Only reports a default that the catalogue does not mark as purchased and unlocked; the flags
// stay as they are and start-up goes on. A null fallback is passed over.
void CheckDefault(const CosmeticData* fallback, std::string_view notPurchased, std::string_view notUnlocked) {
    if (!fallback) return;
    if (!fallback->flags.purchased) DebugMessage(notPurchased);
    if (!fallback->flags.unlocked) DebugMessage(notUnlocked);
}

// Copies the remote values onto the items. An item without a usable entry in `text` is skipped
// whole, so it keeps its catalogue cost and reward fields even if the end-game text names it. The
// purchased, showed and unlocked flags belong to the player and are not touched. With a null
// endGameText the reward fields stay as the catalogue has them.
template <class T>
void ApplyRemote(const std::vector<std::shared_ptr<T>>& items, const std::string& text,
                 const std::string* endGameText) {
    const auto flags = CosmeticEncoder::GetRemoteCosmeticFlags(text);
    const auto costs = CosmeticEncoder::GetRemoteCosmeticCost(text);
    const auto endGame = endGameText ? CosmeticEncoder::TryGetVariationOrder(*endGameText)
                                     : std::pair<NamedValues<bool>, NamedValues<int>>{};
    for (const auto& item : items) {
        const CosmeticFlags* remote = FindNamed(flags, item->cosmeticName);
        if (!remote) continue;
        CosmeticFlags& own = item->flags;
        own.allowed = remote->allowed;
        own.eventBased = remote->eventBased;
        own.available = remote->available;
        own.free = remote->free;
        own.rewarded = remote->rewarded;
        own.priced = remote->priced;
        if (const int* cost = FindNamed(costs, item->cosmeticName)) item->cost = *cost;
        const bool* enabled = FindNamed(endGame.first, item->cosmeticName);
        const int* order = FindNamed(endGame.second, item->cosmeticName);
        if (enabled && order) {
            item->endGameReward = *enabled;
            item->endGameRewardOrder = *order;
        }
    }
}

}  // namespace

// The registry is asked only while `cached` is empty. A failed search leaves it empty, so the next
// call searches again.
CosmeticManager* CosmeticManager::Find(engine::Ref<CosmeticManager>& cached) {
    if (!cached)
        if (CosmeticManager* found = framework::Singleton::Get<CosmeticManager>()) cached = *found;
    return cached ? cached.Get() : nullptr;
}

// Gives 0 without a game manager, which makes level 1 the active level for the schedule.
int CosmeticManager::LevelNumber() const {
    return _gameManager ? _gameManager->Record().levelNumber : 0;
}

void CosmeticManager::Initialize(framework::GameManager* gameManager,
                                 const framework::ResourceContainer& resourceContainer) {
    _gameManager = gameManager;
    // An empty catalogue stands in for a missing one, so the code below and the store lists can
    // dereference the pointer without a check.
    _cosmeticResources = resourceContainer.CosmeticResource() ? resourceContainer.CosmeticResource()
                                                              : std::make_shared<const CosmeticResources>();
    // A second start-up builds the state afresh rather than on top of the first.
    _costumeDataDict.clear();
    _accessoryDataDict.clear();
    // The schedule and the current reward point into the copies released just above, so they have
    // to be cleared along with them.
    _rewardDataDict.clear();
    _currentEndRewarded = nullptr;
    // With nothing loaded the record starts empty, and MergeSaved then adds an entry for every
    // item.
    _saveData = _saveManager.Load().value_or(CosmeticSaveData{});

    const CostumeContainer& costumes = _cosmeticResources->costumeContainer;
    const AccessoryContainer& accessories = _cosmeticResources->accessoryContainerContainer;
    CheckDefault(costumes.Default(), "Default Costume must be purchased", "Default Costume must be unlocked");
    CheckDefault(accessories.Default(), "Default Accessory must be purchased", "Default Accessory must be unlocked");
    const std::string endGameText = framework::PublisherExtension::GetRemoteString(
        EndGameRewardKey, _cosmeticResources->SetAndGetLocalEndGameRemoteKey());
    // The copies are made before the later steps look items up in them. This also has to come
    // before MergeSaved, which adds entries with the catalogue's own flags: an item that the
    // catalogue unlocks would then look like one the player had unlocked, and would drop out of
    // the schedule. Costumes go first, so on a shared level the costume takes the slot.
    BuildKind(costumes, _saveData.CostumeList, _costumeDataDict, endGameText);
    BuildKind(accessories, _saveData.AccessoryList, _accessoryDataDict, endGameText);
    if (!_rewardDataDict.empty()) _maxLevel = std::max(_maxLevel, _rewardDataDict.rbegin()->first);

    SelectDefault(_saveData.CurrentCostume, costumes, _costumeDataDict, "Default Costume must be available: ");
    SelectDefault(_saveData.CurrentAccessory, accessories, _accessoryDataDict, "Default Accessory must be available: ");

    // Runs before ApplyRemote, so the `allowed` flag it tests is the catalogue's, not the remote
    // one.
    MergeSaved(_saveData.CostumeList, _costumeDataDict);
    MergeSaved(_saveData.AccessoryList, _accessoryDataDict);

    ApplyRemote(_costumeDataDict,
                framework::PublisherExtension::GetRemoteString(CosmeticKind<CostumeData>::remoteKey,
                                                               costumes.SetAndGetLocalRemoteKey()),
                &endGameText);
    ApplyRemote(_accessoryDataDict,
                framework::PublisherExtension::GetRemoteString(CosmeticKind<AccessoryData>::remoteKey,
                                                               accessories.SetAndGetLocalRemoteKey()),
                nullptr);
    // Writes the merged entries and any selection that fell back to the default, even when nothing
    // changed.
    SaveAll();
    engine::CallAfter(this, DelayedInitSeconds, &CosmeticManager::DelayedInit);
}

// Makes one runtime copy of each catalogue item and schedules those still to be earned. The
// default item and items saved as purchased or unlocked are copied but not scheduled.
template <class Container, class T>
void CosmeticManager::BuildKind(const Container& container, const std::vector<std::string>& savedBefore,
                                std::vector<std::shared_ptr<T>>& items, const std::string& endGameText) {
    const auto saved = CosmeticEncoder::GetCosmeticFlags(Joined(savedBefore));
    const auto [enabled, order] = CosmeticEncoder::TryGetVariationOrder(endGameText);
    for (const T& asset : container.DataList()) {
        items.push_back(std::make_shared<T>(asset));
        T& item = *items.back();
        const CosmeticFlags* entry = FindNamed(saved, item.cosmeticName);
        if (entry && (entry->purchased || entry->unlocked)) continue;
        if (item.cosmeticName == container.DefaultName()) continue;
        const bool* isEnabled = FindNamed(enabled, item.cosmeticName);
        // The order is never null here, because TryGetVariationOrder adds a name to both lists or
        // to neither. emplace keeps an existing key, so of two items set for level 10 only the
        // first is scheduled. The pointer stays valid while the vector grows, since the vector
        // moves its shared pointers and not the items.
        if (isEnabled && *isEnabled) _rewardDataDict.emplace(*FindNamed(order, item.cosmeticName), &item);
    }
}

template <class Container, class T>
void CosmeticManager::SelectDefault(std::string& current, const Container& container,
                                    const std::vector<std::shared_ptr<T>>& items, std::string_view message) {
    // A saved selection is kept only if the catalogue still has the item. Otherwise the default's
    // name is taken, even when that item is reported as unavailable.
    if (!current.empty() && FindNamedItem(items, current)) return;
    if (const T* fallback = container.Default(); fallback && !fallback->flags.available)
        DebugMessage(fmt::format("{}{}", message, fallback->cosmeticName));
    current = container.DefaultName();
}

// Brings the saved entries and the copies together. Purchased entries and those of disallowed
// items keep their text and place; entries of other items are rewritten at the end in catalogue
// order, and items without an entry are added there. Entries whose item has left the catalogue
// stay in the record.
template <class T>
void CosmeticManager::MergeSaved(std::vector<std::string>& saved, const std::vector<std::shared_ptr<T>>& items) {
    // Decoded once up front, so `entry` points into this list and stays valid while `saved` is
    // edited in the loop.
    const auto entries = CosmeticEncoder::GetCosmeticFlags(Joined(saved));
    for (const auto& item : items) {
        CosmeticFlags& own = item->flags;
        if (const CosmeticFlags* entry = FindNamed(entries, item->cosmeticName)) {
            // What the file says the player has is kept on the copy too, so that a later rewrite of the entry, while
            // the item is disallowed, does not take it away.
            own.purchased = own.purchased || entry->purchased;
            own.showed = own.showed || entry->showed;
            own.unlocked = own.unlocked || entry->unlocked;
            if (!own.allowed || entry->purchased) continue;
            RemoveByName(saved, item->cosmeticName);
        }
        saved.push_back(CosmeticEncoder::GetVariationKey(item->cosmeticName, own));
    }
}

CostumeData* CosmeticManager::GetSpecificCostumeData(std::string_view name) const {
    return FindNamedItem(_costumeDataDict, name);
}

AccessoryData* CosmeticManager::GetSpesificAccessoryData(std::string_view name) const {
    return FindNamedItem(_accessoryDataDict, name);
}

// Lists the saved items that are allowed and either available or already purchased, so a purchased
// item stays listed after it is withdrawn from sale. Saved names without a catalogue item are
// skipped.
template <class T>
std::vector<T*> CosmeticManager::StoreList(const std::vector<std::string>& saved,
                                           const std::vector<std::shared_ptr<T>>& items,
                                           const std::string& defaultName) const {
    std::vector<T*> listed;
    for (const auto& [name, entry] : CosmeticEncoder::GetCosmeticFlags(Joined(saved))) {
        T* item = FindNamedItem(items, name);
        if (!item || !item->flags.allowed || (!item->flags.available && !entry.purchased)) continue;
        // Although the method is const, this writes to the shared copies: the saved entry replaces
        // the player's flags for everyone who holds the item.
        item->flags.purchased = entry.purchased;
        item->flags.showed = entry.showed;
        item->flags.unlocked = entry.unlocked;
        listed.push_back(item);
    }
    // Gives the first sort key; the index in `listed` is the second and settles ties. A plain item
    // at index 0, one for level 5 at index 1 and the default at index 2 get (999999999,0), (5,1)
    // and (0,2), so the result is default, level 5, plain.
    const auto place = [&](const T* item) {
        if (item->cosmeticName == defaultName) return 0;
        return item->endGameReward ? item->endGameRewardOrder : UnorderedStorePlace;
    };
    // Equal places keep the saved order.
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) order.emplace_back(place(listed[i]), i);
    std::ranges::sort(order);
    std::vector<T*> sorted;
    sorted.reserve(order.size());
    for (const auto& [key, index] : order) sorted.push_back(listed[index]);
    return sorted;
}

std::vector<CostumeData*> CosmeticManager::GetCostumeDataList() const {
    return StoreList(_saveData.CostumeList, _costumeDataDict, _cosmeticResources->costumeContainer.DefaultName());
}

std::vector<AccessoryData*> CosmeticManager::GetAccessoryDataList() const {
    return StoreList(_saveData.AccessoryList, _accessoryDataDict,
                     _cosmeticResources->accessoryContainerContainer.DefaultName());
}

// An unknown name changes nothing and raises no event. Only the name is checked here, not whether
// the item is purchased or unlocked.
void CosmeticManager::ChangeCurrentCostume(std::string_view name) {
    CostumeData* costume = GetSpecificCostumeData(name);
    if (!costume) return;
    _saveData.CurrentCostume = std::string(name);
    // Raised after the selection is stored, so a listener that asks for the current costume
    // already gets the new one.
    FireOnChangeCurrentCostume(*costume);
    SaveAll();
}

void CosmeticManager::ChangeCurrentAccessory(std::string_view name) {
    AccessoryData* accessory = GetSpesificAccessoryData(name);
    if (!accessory) return;
    _saveData.CurrentAccessory = std::string(name);
    FireOnChangeAccessoryCostume(*accessory);
    SaveAll();
}

// The item's kind is not checked: an accessory passed here would have its entry written to the
// costume list. The same holds for UnlockCostume, and the other way round for the accessory
// methods.
void CosmeticManager::PurchaseCostume(CosmeticData& item) {
    item.flags.purchased = true;
    SaveSpecificForCostume(item.cosmeticName, item.flags);
}

void CosmeticManager::PurchaseAccessory(CosmeticData& item) {
    item.flags.purchased = true;
    SaveSpecificForAccessory(item.cosmeticName, item.flags);
}

void CosmeticManager::UnlockCostume(CosmeticData& item, bool saveLast) {
    item.flags.unlocked = true;
    // Set before the entry is saved, so that a single write of the file holds both the unlock and
    // its level.
    if (saveLast) SaveLastUnlockLevel();
    SaveSpecificForCostume(item.cosmeticName, item.flags);
}

void CosmeticManager::UnlockAccessory(CosmeticData& item, bool saveLast) {
    item.flags.unlocked = true;
    if (saveLast) SaveLastUnlockLevel();
    SaveSpecificForAccessory(item.cosmeticName, item.flags);
}

void CosmeticManager::SaveSpecificForCostume(std::string_view name, const CosmeticFlags& flags) {
    SaveSpecific(_saveData.CostumeList, name, flags);
}

void CosmeticManager::SaveSpecificForAccessory(std::string_view name, const CosmeticFlags& flags) {
    SaveSpecific(_saveData.AccessoryList, name, flags);
}

// The name must not be a view into `saved`, because the old element is erased before the name is
// read again. The new entry goes to the end, which also moves the item behind others of equal
// place in the store.
void CosmeticManager::SaveSpecific(std::vector<std::string>& saved, std::string_view name, const CosmeticFlags& flags) {
    RemoveByName(saved, name);
    saved.push_back(CosmeticEncoder::GetVariationKey(name, flags));
    SaveAll();
}

void CosmeticManager::SaveAll() {
    // As with the progress record: the old file stays whole, play goes on, and the next save tries again.
    try {
        // Only a FileError is caught and logged; the record in memory keeps the change. Other
        // exceptions pass to the caller.
        _saveManager.Save(_saveData);
    } catch (const engine::FileError& error) {
        engine::Log::Error("Cosmetics not saved: {}", error.what());
    }
}

CosmeticData* CosmeticManager::GetNextEndRewardedCosmeticData(float& percent) {
    percent = -1;
    const int active = LevelNumber() + 1;
    const auto next = _rewardDataDict.lower_bound(active);
    if (next == _rewardDataDict.end()) return nullptr;
    // Progress is a fraction, counted from the last recorded unlock. With active level 7, the last
    // unlock at 5 and the next reward at 10, it is (7 - 5) / (10 - 5) = 0.4, and it reaches 1 when
    // level 10 is active.
    const int last = _saveData.LastUnlockedCosmeticLevel;
    // An unlock recorded at the reward's own level counts as arrived.
    percent = next->first > last ? static_cast<float>(static_cast<double>(active - last) / (next->first - last)) : 1;
    // Kept for CurrentEndRewardedCosmeticData and CurrentPercent, which report the last reward
    // found here; a call that finds none leaves them as they were.
    _currentEndRewarded = next->second;
    _currentPercent = percent;
    return next->second;
}

// Matches the active level exactly, unlike GetNextEndRewardedCosmeticData, which also looks ahead.
// Null means this level has no scheduled reward.
CosmeticData* CosmeticManager::GetEndRewardCosmeticData() const {
    const auto found = _rewardDataDict.find(LevelNumber() + 1);
    return found == _rewardDataDict.end() ? nullptr : found->second;
}

// Goes by the items' own reward fields rather than the schedule, so it also reaches an item that
// lost a shared level to another. With level number 9, rewards up to 9 are unlocked and the one
// for the active level 10 is not.
void CosmeticManager::DelayedInit() {
    if (!_gameManager) return;
    const int levelNumber = LevelNumber();
    for (const auto& costume : _costumeDataDict)
        if (costume->endGameReward && costume->endGameRewardOrder <= levelNumber) {
            costume->flags.unlocked = true;
            // Replaces the whole entry from the copy's flags, so a saved purchase survives only
            // because MergeSaved put it on the copy first. Each item found causes its own write of
            // the file.
            SaveSpecificForCostume(costume->cosmeticName, costume->flags);
        }
    for (const auto& accessory : _accessoryDataDict)
        if (accessory->endGameReward && accessory->endGameRewardOrder <= levelNumber) {
            accessory->flags.unlocked = true;
            SaveSpecificForAccessory(accessory->cosmeticName, accessory->flags);
        }
}

}  // namespace metagame
