#pragma once

#include "engine/engine.h"

namespace gameplay {
class ParticleManager;
}

namespace content {

/// The ball's cosmetic views: the worn costume in place of the ball's own model, its trail and lasting effect, and the
/// worn accessory upright on top of the ball. `model` is the rolling ball of radius 1 that its size scales.
void AddCosmeticViews(engine::GameObject& ball, engine::GameObject& animationRoot, engine::GameObject& model,
                      gameplay::ParticleManager& particles);

}  // namespace content
