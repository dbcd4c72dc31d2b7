#pragma once

#include "engine/ui/scroll_view.h"
#include "metagame/store/store_item_button.h"

#include <vector>

namespace metagame {

/// One tab of the store: a scrolling list of item buttons of one kind, with a showroom shown while it is open.
class StoreTabBase : public engine::Component {
public:
    CosmeticType tabCosmeticType = CosmeticType::Costume;
    engine::Ref<engine::GameObject> showRoomParent;
    StoreSprite tabButtonActiveSprite = engine::Color::Hex(0x4AA8FF);
    StoreSprite tabButtonDeActiveSprite = engine::Color::Hex(0xB9B0C8);
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Button> tabButton;
    engine::Ref<engine::UiImage> buttonImage;
    engine::Ref<engine::GameObject> itemButtonParent;
    StoreButtonFaces itemButtonSprite;  ///< Handed to every item button.
    bool isFirstTab = false;

    engine::Event<> OnTabOpen;

    CosmeticType TabCosmeticType() const { return tabCosmeticType; }
    virtual void Initialize(CosmeticManager& manager, const CosmeticResources& resources) = 0;
    virtual void OpenTab();
    void CloseTab();
    /// Scrolls the list back to its start.
    void SetTabHorizontalPosition();
    virtual std::vector<StoreItemButtonBase*> GetItemButtonList() const = 0;

protected:
    void InitializeBase();
};

template <class T>
class StoreTab : public StoreTabBase {
public:
    using Data = T;
    using ItemButton = StoreItemButton<T>;
    /// Builds one item button; set by the content.
    engine::Template<ItemButton> storeItemButton;

    void Initialize(CosmeticManager& manager, const CosmeticResources& resources) override;
    /// Opening a tab also selects the worn item of its kind.
    void OpenTab() override {
        StoreTabBase::OpenTab();
        RaiseKindTabOpen();
        for (ItemButton* button : _tabButtonList) button->CheckIsCurrent();
    }
    std::vector<StoreItemButtonBase*> GetItemButtonList() const override {
        return {_tabButtonList.begin(), _tabButtonList.end()};
    }
    const std::vector<ItemButton*>& Buttons() const { return _tabButtonList; }

protected:
    virtual void RaiseKindTabOpen() = 0;

private:
    std::vector<T*> _dataList;
    std::vector<ItemButton*> _tabButtonList;
};

class StoreTabCostume : public StoreTab<CostumeData> {
public:
    engine::Event<> OnCostumeTabOpen;

private:
    void RaiseKindTabOpen() override { OnCostumeTabOpen.Raise(); }
};

class StoreTabAccessory : public StoreTab<AccessoryData> {
public:
    engine::Event<> OnAccessoryTabOpen;

private:
    void RaiseKindTabOpen() override { OnAccessoryTabOpen.Raise(); }
};

}  // namespace metagame
