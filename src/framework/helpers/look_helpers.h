#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

#include <memory>

namespace framework {

/// Colours by progress, with an optional glow.
struct GradientData {
    engine::Gradient colorGradient;
    bool useEmission = false;
    engine::Gradient emissionGradient;
};

/// The scene's look, and tweened colour, material and scale changes by a score against its maximum.
struct LookHelpers {
    /// A missing material changes nothing.
    static void ChangeSkybox(std::shared_ptr<engine::Material> material);
    static void ChangeFogColor(engine::Color color);

    /// The share of `maxValue` that `score` is, by size, from 0 to 1.
    static float ColorProgress(float score, float maxValue);
    /// The place of `score` between 0 and ±`maxValue`, from 0 to 1.
    static float ScaleProgress(float score, float maxValue);

    /// Blends the renderer's own material toward the gradient's colour for the score; nothing for a slot it lacks.
    static void UpdateColor(engine::MeshRenderer& renderer, float score, float maxValue, const GradientData& data,
                            float duration, float delay, int rendererIndex);
    static void UpdateMaterial(engine::MeshRenderer& renderer, std::shared_ptr<engine::Material> nextMaterial,
                               float duration, float delay);
    static void UpdateScale(engine::GameObject& object, float score, float maxValue, const engine::Curve& scaleCurve);
    /// Shakes the scale, and sets it back to 1 however the shake ends.
    static engine::Tween ShakeScale(engine::GameObject& shakeRoot, float duration, float strength, float randomness);
};

/// Flights along a raised arc.
struct TweenHelper {
    /// To a fixed world point, turning by `rotationOffset` degrees and growing back to scale 1 on the way.
    static engine::Tween GoToStaticPosition(engine::GameObject& target, engine::Vec3 targetPosition, float duration,
                                            float offset, float rotationOffset);
    /// To a point fixed to a moving parent, then attached to it; killed early it still lands there.
    static engine::Tween GoToDynamicPosition(engine::GameObject& target, engine::GameObject& newParent,
                                             engine::Vec3 targetPosition, float duration, float offset);
};

}  // namespace framework
