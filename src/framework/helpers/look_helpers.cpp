/*
 * Applies visual changes: skybox and fog for the scene, colour, material and scale for an object,
 * and flights to a fixed point or after a moving parent. Score-driven changes first turn the score
 * into a progress from 0 to 1 and read a gradient or curve with it. The flights, the shake and the
 * timed material swap hold checked references, so their callbacks do nothing once the object is
 * gone.
 */
#include "framework/helpers/look_helpers.h"

#include "engine/render/render_settings.h"
#include "engine/tween/ease.h"
#include "engine/tween/shake.h"
#include "engine/tween/tweens.h"

namespace framework {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float ScaleSeconds = 0.2f;
constexpr float ShakeVibrato = 10;

// Height added on the way: offset 2 at v 0.5 gives 4 * 2 * 0.25 = 2, and both ends give 0.
float Arc(float offset, float v) {
    return 4 * offset * (v - v * v);
}

}  // namespace

void LookHelpers::ChangeSkybox(std::shared_ptr<engine::Material> material) {
    if (material) engine::RenderSettings::Current().skybox = std::move(material);
}

void LookHelpers::ChangeFogColor(Color color) {
    engine::RenderSettings::Current().fogColor = color;
}

float LookHelpers::ColorProgress(float score, float maxValue) {
    // A negative score is divided by a negative limit, so -30 and 30 of 100 both give 0.3.
    const float range = score >= 0 ? maxValue : -maxValue;
    return range == 0 ? 0 : engine::Clamp01(score / range);
}

float LookHelpers::ScaleProgress(float score, float maxValue) {
    // Negative scores run from -maxValue up to 0, so -30 of 100 gives 0.7 where 30 gives 0.3.
    const float low = score >= 0 ? 0 : -maxValue;
    const float high = score >= 0 ? maxValue : 0;
    return low == high ? 0 : engine::Clamp01((score - low) / (high - low));
}

void LookHelpers::UpdateColor(engine::MeshRenderer& renderer, float score, float maxValue, const GradientData& data,
                              float duration, float delay, int rendererIndex) {
    if (rendererIndex < 0 || static_cast<std::size_t>(rendererIndex) >= renderer.MaterialCount()) return;
    engine::Material& material = renderer.GetMaterial(static_cast<std::size_t>(rendererIndex));
    const Color start = material.GetColor("_BaseColor");
    const Color emissionStart = material.GetColor("_EmissionColor");
    const float progress = ColorProgress(score, maxValue);
    const Color target = data.colorGradient.Evaluate(progress);
    const Color emissionTarget = data.emissionGradient.Evaluate(progress);
    // Emission stays off until apply first runs and turns it back on.
    if (data.useEmission) material.DisableKeyword("_EMISSION");
    const bool useEmission = data.useEmission;
    // The material is captured by reference and must outlive the tween; the rest is copied because
    // this call returns before the tween ends.
    const auto apply = [&material, start, emissionStart, target, emissionTarget, useEmission](float share) {
        material.SetColor("_BaseColor", engine::Lerp(start, target, share));
        if (!useEmission) return;
        material.SetColor("_EmissionColor", engine::Lerp(emissionStart, emissionTarget, share));
        material.EnableKeyword("_EMISSION");
    };
    if (duration > 0)
        engine::TweenValue<float>(&renderer, 0.0f, 1.0f, duration, [apply](float x) {
            apply(engine::Clamp01(x));
        }).SetDelay(delay);
    else
        apply(1);
}

void LookHelpers::UpdateMaterial(engine::MeshRenderer& renderer, std::shared_ptr<engine::Material> nextMaterial,
                                 float duration, float delay) {
    if (duration <= 0) {
        renderer.SetSharedMaterial(std::move(nextMaterial));
        return;
    }
    engine::Ref<engine::MeshRenderer> kept(renderer);
    // The empty step makes this a timer: nothing blends, and the material is swapped once delay
    // and duration have passed.
    engine::TweenValue<float>(&renderer, 0.0f, 1.0f, duration, [](float) {})
        .SetDelay(delay)
        .OnComplete([kept, nextMaterial] {
            if (kept) kept->SetSharedMaterial(nextMaterial);
        });
}

void LookHelpers::UpdateScale(engine::GameObject& object, float score, float maxValue,
                              const engine::Curve& scaleCurve) {
    const float scale = scaleCurve.Evaluate(ScaleProgress(score, maxValue));
    engine::ScaleTo(object, Vec3(scale), ScaleSeconds);
}

engine::Tween LookHelpers::ShakeScale(engine::GameObject& shakeRoot, float duration, float strength, float randomness) {
    engine::Ref<engine::GameObject> root(shakeRoot);
    const auto reset = [root] {
        if (root) root->SetLocalScale(1);
    };
    engine::Vibration vibration;
    vibration.vibrato = ShakeVibrato;
    vibration.randomness = randomness;
    vibration.fadeOut = true;
    // Resetting on kill as well keeps a shake that is cut short from leaving the root distorted;
    // the reset assumes a resting scale of 1.
    return engine::ShakeScale(shakeRoot, duration, Vec3(strength), vibration).OnComplete(reset).OnKill(reset);
}

engine::Tween TweenHelper::GoToStaticPosition(engine::GameObject& target, Vec3 targetPosition, float duration,
                                              float offset, float rotationOffset) {
    // Detached before the pose is read, so that the local angles and scale have no parent to
    // depend on.
    target.SetParent(nullptr);
    const Vec3 start = target.Position();
    const Vec3 angles = target.LocalEulerAngles();
    const float startYaw = angles.y;
    const float endYaw = startYaw + rotationOffset;
    engine::Ref<engine::GameObject> kept(target);
    return engine::TweenValue<float>(
               &target, 0.0f, 1.0f, duration,
               [kept, start, targetPosition, angles, startYaw, endYaw, offset](float v) {
                   if (!kept) return;
                   const float t = engine::Clamp01(v);
                   kept->SetPosition(start + (targetPosition - start) * t + Vec3(0, Arc(offset, v), 0));
                   // Yaw is blended as a plain number, so a start of 30 with an offset of 270
                   // climbs to 300 instead of taking the short way.
                   kept->SetLocalEulerAngles({angles.x, startYaw + (endYaw - startYaw) * t, angles.z});
                   const Vec3 scale = kept->LocalScale();
                   // Blends from the current scale, not the first one, so it closes in faster than
                   // t: from 2, two steps at 0.5 give 1.5 and 1.25. At t 1 it is 1.
                   kept->SetLocalScale(scale + (Vec3(1) - scale) * t);
               })
        .SetEase(engine::Ease::InOutQuad);
}

engine::Tween TweenHelper::GoToDynamicPosition(engine::GameObject& target, engine::GameObject& newParent,
                                               Vec3 targetPosition, float duration, float offset) {
    target.SetParent(nullptr);
    engine::Ref<engine::GameObject> kept(target);
    engine::Ref<engine::GameObject> parent(newParent);
    // Evaluated anew on each step so that the flight follows a moving parent; the offset turns
    // with the parent but ignores its scale. Callers must check parent first.
    const auto goal = [parent, targetPosition] {
        return parent->Position() + engine::Euler(parent->EulerAngles()) * targetPosition;
    };
    auto running = std::make_shared<engine::Quat>(target.Rotation());
    return engine::TweenValue<float>(&target, 0.0f, 1.0f, duration,
                                     [kept, parent, goal, running, offset](float v) {
                                         if (!kept || !parent) return;
                                         engine::Quat toward = parent->Rotation();
                                         // A quaternion and its negative are the same rotation;
                                         // flipping the sign blends along the shorter way.
                                         if (glm::dot(*running, toward) < 0) toward = -toward;
                                         *running = glm::normalize(glm::lerp(*running, toward, v));
                                         kept->SetRotation(*running);
                                         const Vec3 current = kept->Position();
                                         // Each step starts from the current position, arc
                                         // included; at v 1 the arc is zero and the step lands on
                                         // the goal.
                                         kept->SetPosition(current + (goal() - current) * engine::Clamp01(v) +
                                                           Vec3(0, Arc(offset, v), 0));
                                     })
        .SetEase(engine::Ease::OutCubic)
        .OnKill([kept, parent, goal] {
            if (!kept || !parent) return;
            // The final pose is set before attaching, since attaching keeps the world pose; an
            // inactive object is placed but not attached.
            kept->SetRotation(parent->Rotation());
            kept->SetPosition(goal());
            if (kept->IsActiveInHierarchy()) kept->SetParent(parent.Get(), engine::Keep::WorldPose);
        });
}

}  // namespace framework
