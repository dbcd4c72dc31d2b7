#include "metagame/store/store_tab.h"

namespace metagame {

void StoreTabBase::InitializeBase() {
    if (showRoomParent) showRoomParent->SetActive(false);
    if (tabButton) tabButton->OnClick.Subscribe(this, [this] { OpenTab(); });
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

template class StoreTab<CostumeData>;
template class StoreTab<AccessoryData>;

}  // namespace metagame
