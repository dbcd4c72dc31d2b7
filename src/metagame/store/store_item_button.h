#pragma once

#include "engine/engine.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "metagame/cosmetics/cosmetic_kind.h"

namespace metagame {

/// The store draws its buttons as the kit's rounded shapes, so each of its sprites is the face colour of a shape.
using StoreSprite = engine::Color;

/// The backgrounds of an item button, one for each state of its item. A tab hands its set to every item button.
struct StoreButtonFaces {
    StoreSprite showedSprite = engine::Color::Hex(0xC9BFD9);     ///< Locked.
    StoreSprite unlockedSprite = engine::Color::Hex(0xFFE08A);   ///< Can be obtained.
    StoreSprite purchasedSprite = engine::Color::Hex(0xFFFFFF);  ///< Owned.
    StoreSprite useSprite = engine::Color::Hex(0x9BE8A8);        ///< Worn.
    StoreSprite selectedSprite = engine::Color::Hex(0x8CCBFF);   ///< Looked at in the store.
};

/// One item in a store tab: its icon, name, lock and scheduled level, with a face for each state of the item.
class StoreItemButtonBase : public engine::Component {
public:
    engine::Ref<engine::Button> itemButton;
    engine::Ref<engine::UiImage> backgroundImage;
    engine::Ref<engine::UiImage> itemImageSprite;
    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::Text> unlockLevelText;
    /// What shows and hides with the level text, when it has a badge of its own.
    engine::Ref<engine::GameObject> unlockLevelBadge;
    engine::Ref<engine::Text> cosmeticNameText;
    StoreButtonFaces faces;
    engine::Color iconTint = engine::White;
    engine::Color silhouetteTint = engine::Color::Hex(0x3B2A5A);

    engine::Event<StoreItemButtonBase&, CosmeticData&> OnItemSelect;

    CosmeticData* Data() const { return _cosmeticData; }
    bool IsDefault() const { return _isDefault; }
    /// Hidden while its item is neither showed, unlocked, owned nor the default.
    void UpdateButton();
    /// Selects its item in the store when the item is the worn one of its kind.
    void CheckIsCurrent();
    void FireOnItemSelect();
    void Selected();
    void PlayClickAnimation();

protected:
    void InitializeBase(const StoreButtonFaces& sprites, CosmeticData& item, bool isDefault, CosmeticManager& manager);
    virtual bool IsWorn() const = 0;
    virtual void RaiseTyped() = 0;
    void ShowLevel(bool isShown);

    CosmeticManager* _manager = nullptr;

private:
    CosmeticData* _cosmeticData = nullptr;
    bool _isDefault = false;
};

template <class T>
class StoreItemButton : public StoreItemButtonBase {
public:
    engine::Event<StoreItemButton&, T&> OnTypedSelect;

    void Initialize(const StoreButtonFaces& sprites, T& item, bool isDefault, CosmeticManager& manager) {
        _item = &item;
        InitializeBase(sprites, item, isDefault, manager);
    }
    T* Item() const { return _item; }

protected:
    bool IsWorn() const override { return _item && CosmeticKind<T>::Worn(*_manager) == _item; }
    void RaiseTyped() override {
        if (_item) OnTypedSelect.Raise(*this, *_item);
    }

private:
    T* _item = nullptr;
};

using StoreItemButtonCostume = StoreItemButton<CostumeData>;
using StoreItemButtonAccessory = StoreItemButton<AccessoryData>;

}  // namespace metagame
