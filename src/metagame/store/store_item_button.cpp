/*
 * Draws one store item as a button and reports when it is chosen. InitializeBase ties the button
 * to its item and manager, then UpdateButton derives the whole look from the item's flags and can
 * be run again whenever they change. A click, or CheckIsCurrent for a worn item, goes through
 * FireOnItemSelect, which raises the untyped event and then the typed one. The selected face is
 * painted by Selected on top of that look and lasts until the next UpdateButton.
 */
#include "metagame/store/store_item_button.h"

#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "gameplay/effects/play_fx.h"

#include <fmt/format.h>

namespace metagame {
namespace {

constexpr float ClickPunch = 0.12f;  ///< Of the button's size.
constexpr float ClickSeconds = 0.18f;

void Show(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

}  // namespace

// A badge takes the place of the text here: when one is set, the text's own object is left as it
// is.
void StoreItemButtonBase::ShowLevel(bool isShown) {
    if (unlockLevelBadge)
        unlockLevelBadge->SetActive(isShown);
    else if (unlockLevelText)
        unlockLevelText->Object().SetActive(isShown);
}

// The typed Initialize stores its item before calling this, because UpdateButton below already
// asks IsWorn. The item and manager are held by pointer, so both must outlive the button, and a
// second call would subscribe the click handlers twice.
void StoreItemButtonBase::InitializeBase(const StoreButtonFaces& sprites, CosmeticData& item, bool isDefault,
                                         CosmeticManager& manager) {
    faces = sprites;
    _cosmeticData = &item;
    _isDefault = isDefault;
    _manager = &manager;
    // Scripts and the test driver know each item's button by this name.
    Object().name = "item_" + item.cosmeticName;
    if (cosmeticNameText) cosmeticNameText->text = item.storeName;
    if (unlockLevelText) unlockLevelText->text = fmt::format("Lv{}", item.endGameRewardOrder);
    // UpdateButton can hide the level but does not show it again, so this sets whether a locked
    // item displays one.
    ShowLevel(item.endGameReward);
    if (itemButton) {
        itemButton->OnClick.Subscribe(this, &StoreItemButtonBase::FireOnItemSelect);
        itemButton->OnClick.Subscribe(this, &StoreItemButtonBase::PlayClickAnimation);
    }
    UpdateButton();
}

void StoreItemButtonBase::UpdateButton() {
    if (!_cosmeticData) return;
    const CosmeticFlags& flags = _cosmeticData->flags;
    const auto face = [&](engine::Color color) {
        if (backgroundImage) backgroundImage->color = color;
    };
    const auto icon = [&](const std::string& name, engine::Color tint) {
        if (!itemImageSprite) return;
        itemImageSprite->icon = name;
        itemImageSprite->color = tint;
    };
    // Starts from the plain showed look, so that nothing remains from an earlier state; the
    // branches below change what differs. Activating the object here also brings back a button
    // that an earlier update hid.
    Show(lockImage, false);
    face(faces.showedSprite);
    icon(_cosmeticData->cosmeticSprite, iconTint);
    Object().SetActive(true);
    if (flags.showed && !flags.purchased && !flags.unlocked && !_isDefault) {
        Show(lockImage, true);
        icon(_cosmeticData->siluetSprite, silhouetteTint);
    } else if (flags.unlocked && !flags.purchased && !_isDefault) {
        face(faces.unlockedSprite);
        ShowLevel(false);
    } else if (flags.purchased || _isDefault) {
        ShowLevel(false);
        if (itemButton) itemButton->interactable = true;
        face(faces.purchasedSprite);
    } else {
        Object().SetActive(false);
        return;
    }
    if (IsWorn()) face(faces.useSprite);
}

void StoreItemButtonBase::CheckIsCurrent() {
    if (_cosmeticData && IsWorn()) FireOnItemSelect();
}

void StoreItemButtonBase::FireOnItemSelect() {
    if (!_cosmeticData) return;
    OnItemSelect.Raise(*this, *_cosmeticData);
    RaiseTyped();
}

void StoreItemButtonBase::Selected() {
    if (backgroundImage) backgroundImage->color = faces.selectedSprite;
}

void StoreItemButtonBase::PlayClickAnimation() {
    engine::GameObject& object = Object();
    // A click in the middle of a punch starts again from full size. The button grows to 1.12 in
    // 0.09 s and the second, reversed loop brings it back in another 0.09 s.
    object.SetLocalScale(1);
    engine::ScaleTo(object, engine::Vec3(1 + ClickPunch), ClickSeconds / 2)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetRealTime();
    gameplay::PlayFx::StoreButtonClick();
}

namespace {

const engine::Requires<StoreItemButtonBase> storeItemButtonBaseNeeds([](const StoreItemButtonBase& button,
                                                                        engine::RequiredFields& field) {
    field("itemButton", button.itemButton);
    field("backgroundImage", button.backgroundImage);
    field("itemImageSprite", button.itemImageSprite);
    field("lockImage", button.lockImage);
    field("unlockLevelText", button.unlockLevelText);
    field("unlockLevelBadge", button.unlockLevelBadge);
    field("cosmeticNameText", button.cosmeticNameText);
});

}  // namespace

}  // namespace metagame
