#pragma once

#include "engine/core/curve.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "metagame/popups/chronometer.h"
#include "metagame/popups/popup_base.h"

#include <memory>
#include <string>

namespace metagame {

/// What a cooldown counts down for.
class ICooldownTarget {
public:
    virtual ~ICooldownTarget() = default;
    virtual std::string GetName() const = 0;
    virtual std::string GetSprite() const = 0;  ///< The file name of an icon under `assets/icons/`.
    virtual int GetDuration() const = 0;        ///< Whole seconds.
    /// How long the target lasts; the popup stops asking it once it is gone.
    virtual engine::Lifetime CooldownLifetime() const = 0;
};

/// Counts a target's duration down on a chronometer, then shrinks away and closes.
class CooldownPopupBase : public PopupBase {
public:
    static constexpr float CloseSeconds = 0.25f;

    engine::Ref<engine::Text> counterTextField;
    engine::Ref<engine::Text> cooldownName;
    engine::Ref<engine::UiImage> cooldownImage;
    engine::Curve closeCurveX = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve closeCurveY = engine::Curve::Linear(0, 0, 1, 1);
    engine::Curve closeCurveZ = engine::Curve::Linear(0, 0, 1, 1);

    engine::Ref<ICooldownTarget> CurrentCooldownTarget;

    void SetCard(ICooldownTarget& target, std::shared_ptr<Chronometer> chronometer);
    void ChangeCounterText(Chronometer& sender, float elapsed);

private:
    void OnTickingEnd(Chronometer& sender);
    engine::Task<> ShrinkAndClose();

    std::shared_ptr<Chronometer> _chronometer;
};

}  // namespace metagame
