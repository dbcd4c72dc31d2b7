/*
 * Restarts the fill from zero when the component is enabled, with the item and its share taken
 * from the cosmetic manager, and lets one tween drive the icon and the percentage together.
 */
#include "metagame/rewards/level_end_ui_reciver.h"

#include "engine/scene/required_fields.h"
#include "engine/tween/tweens.h"
#include "framework/registry/singleton.h"
#include "metagame/cosmetics/cosmetic_manager.h"

#include <fmt/format.h>

namespace metagame {

void LevelEndUIReciver::OnEnable() {
    CosmeticManager* cosmetics = cosmeticManager ? cosmeticManager.Get() : framework::Singleton::Get<CosmeticManager>();
    const CosmeticData* item = cosmetics ? cosmetics->CurrentEndRewardedCosmeticData() : nullptr;
    // Without an item the images and the text stay as they were.
    if (!item) return;
    if (cosmeticImage) {
        cosmeticImage->fillAmount = 0;
        cosmeticImage->icon = item->cosmeticSprite;
    }
    if (siluetImage) siluetImage->icon = item->siluetSprite;
    _fillTween = engine::TweenValue<float>(this, 0.0f, cosmetics->CurrentPercent(), FillSeconds, [this](float x) {
                     ShowProgress(x);
                 }).SetEase(engine::Ease::Linear);
}

void LevelEndUIReciver::ShowProgress(float progress) {
    // The cast cuts off decimals, so 0.999 shows 99% and 100% appears at a full share.
    if (percentText) percentText->text = fmt::format("{}%", static_cast<int>(progress * 100));
    if (cosmeticImage) cosmeticImage->fillAmount = progress;
}

void LevelEndUIReciver::OnDisable() {
    // The tween's callback uses this object.
    _fillTween.Kill();
}

namespace {

// cosmeticManager is left out, since OnEnable can fall back to the registry.
const engine::Requires<LevelEndUIReciver> levelEndUIReciverNeeds([](const LevelEndUIReciver& receiver,
                                                                    engine::RequiredFields& field) {
    field("siluetImage", receiver.siluetImage);
    field("cosmeticImage", receiver.cosmeticImage);
    field("percentText", receiver.percentText);
});

}  // namespace

}  // namespace metagame
