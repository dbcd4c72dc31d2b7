#pragma once

#include "engine/render/particle_system.h"

#include <string_view>

namespace content {

/// Answers the ball's named particle sets with a burst of the event's colour: cyan for a gem, green for a meal, red
/// for a hit.
class BallEffects : public engine::Component {
public:
    engine::Ref<engine::ParticleSystem> burst;

    void Play(std::string_view particleSet);

private:
    void OnStart() override;
};

/// Keeps a ball's contact shadow as wide as the ball, also while it shrinks away.
class ContactShadow : public engine::Component {
public:
    float widthPerAmount = 1.2f;  ///< Shadow radius over the ball's size amount.

private:
    void OnLateUpdate() override;
};

/// A burst emitter in world space under `object`.
engine::ParticleSystem& AddBurstEmitter(engine::GameObject& object);

}  // namespace content
