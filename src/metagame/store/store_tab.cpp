/*
 * Fills a store tab with one button per item of its kind and switches the tab between open and
 * closed. Initialize builds the buttons first and then calls InitializeBase, which sets the
 * starting state. A tab does not close the others itself: it raises OnTabOpen, and whoever wires
 * the tabs connects that to their CloseTab.
 */
#include "metagame/store/store_tab.h"

#include "engine/scene/required_fields.h"

namespace metagame {

void StoreTabBase::InitializeBase() {
    if (showRoomParent) showRoomParent->SetActive(false);
    if (tabButton) tabButton->OnClick.Subscribe(this, [this] { OpenTab(); });
    // OpenTab is virtual, so the typed version also runs and goes through the item buttons; they
    // must have been built by now. No other tab hears this first opening, so two tabs marked as
    // first would both start open.
    if (isFirstTab)
        OpenTab();
    else
        CloseTab();
}

void StoreTabBase::OpenTab() {
    if (showRoomParent) showRoomParent->SetActive(true);
    if (scrollRect) scrollRect->Object().SetActive(true);
    SetTabHorizontalPosition();
    if (buttonImage) buttonImage->color = tabButtonActiveSprite;
    OnTabOpen.Raise();
}

void StoreTabBase::CloseTab() {
    if (showRoomParent) showRoomParent->SetActive(false);
    if (buttonImage) buttonImage->color = tabButtonDeActiveSprite;
    if (scrollRect) scrollRect->Object().SetActive(false);
}

void StoreTabBase::SetTabHorizontalPosition() {
    if (scrollRect) scrollRect->SetNormalizedPosition({0, 0});
}

template <class T>
void StoreTab<T>::Initialize(CosmeticManager& manager, const CosmeticResources& resources) {
    _dataList = CosmeticKind<T>::List(manager);
    // Without items the tab skips InitializeBase as well: its button gets no handler, and its
    // showroom and list stay as the scene has them.
    if (_dataList.empty()) return;
    const std::string& defaultName = CosmeticKind<T>::DefaultName(resources);
    engine::GameObject& parent = itemButtonParent ? *itemButtonParent : Object();
    for (T* item : _dataList) {
        if (!storeItemButton) break;
        ItemButton& button = engine::Instantiate(storeItemButton, &parent);
        button.Initialize(itemButtonSprite, *item, item->cosmeticName == defaultName, manager);
        _tabButtonList.push_back(&button);
    }
    InitializeBase();
}

// The body of Initialize is in this file, so a new kind of cosmetic needs its own line here to
// link.
template class StoreTab<CostumeData>;
template class StoreTab<AccessoryData>;

namespace {

const engine::Requires<StoreTabBase> storeTabBaseNeeds([](const StoreTabBase& tab, engine::RequiredFields& field) {
    field("scrollRect", tab.scrollRect);
    field("tabButton", tab.tabButton);
    field("buttonImage", tab.buttonImage);
    field("itemButtonParent", tab.itemButtonParent);
});

const engine::Requires<StoreTabCostume> storeTabCostumeNeeds([](const StoreTabCostume& tab,
                                                                engine::RequiredFields& field) {
    field("storeItemButton", tab.storeItemButton);
});

const engine::Requires<StoreTabAccessory> storeTabAccessoryNeeds([](const StoreTabAccessory& tab,
                                                                    engine::RequiredFields& field) {
    field("storeItemButton", tab.storeItemButton);
});

}  // namespace

}  // namespace metagame
