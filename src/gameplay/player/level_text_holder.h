#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace gameplay {

/// Pops the ball's number label when the number rises.
class LevelTextHolder : public engine::Component {
public:
    static constexpr float PopGrowth = 0.2f;   ///< Added to each axis of the resting scale.
    static constexpr float PopSeconds = 0.1f;  ///< Game seconds each way.

    /// Its own object when unset.
    engine::Ref<engine::GameObject> holderTransform;

    void PlayCollectAnimation();

private:
    void OnCreate() override;
    void OnDisable() override;

    engine::Vec3 _initialScale{1};
    engine::Tween _impulse;
    engine::Tween _recovery;
};

/// Keeps its object's scale in step with the player ball's size.
class ScaleSync : public engine::Component {
private:
    void OnStart() override;
    void OnDisable() override;

    engine::Vec3 _defaultScale{1};
    engine::Connection _scaleChanged;
};

}  // namespace gameplay
