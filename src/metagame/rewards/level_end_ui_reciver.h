#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace metagame {

class CosmeticManager;

/// The win panel's view of the next level reward: the item's icon fills over its silhouette up to the schedule's
/// progress while the percentage counts up beside it.
class LevelEndUIReciver : public engine::Component {
public:
    static constexpr float FillSeconds = 0.75f;

    engine::Ref<engine::UiImage> siluetImage;
    engine::Ref<engine::UiImage> cosmeticImage;  ///< A filled image.
    engine::Ref<engine::Text> percentText;
    /// Found through the registry when unset.
    engine::Ref<CosmeticManager> cosmeticManager;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowProgress(float progress);

    engine::Tween _fillTween;
};

}  // namespace metagame
