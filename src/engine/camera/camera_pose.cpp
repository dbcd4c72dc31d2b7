/*
 * Holds the arithmetic of camera movement: mixing two poses, shaping a blend over time and closing
 * a gap smoothly.
 */
#include "engine/camera/camera_pose.h"

#include "engine/tween/ease.h"

#include <cmath>

namespace engine {
namespace {

/// ln 100: a hundredth of a gap is left after the damping time.
constexpr float Settling = 4.6051702f;

}  // namespace

// A share of 0.25 between fields of view of 60 and 40 gives 55.
CameraPose Lerp(const CameraPose& from, const CameraPose& to, float share) {
    const auto mix = [share](float a, float b) { return a + (b - a) * share; };
    return {
        .position = from.position + (to.position - from.position) * share,
        .rotation = glm::slerp(from.rotation, to.rotation, share),
        .lens = {mix(from.lens.fieldOfView, to.lens.fieldOfView),
                 mix(from.lens.orthographicSize, to.lens.orthographicSize), mix(from.lens.nearClip, to.lens.nearClip),
                 mix(from.lens.farClip, to.lens.farClip)},
    };
}

float CameraBlend::ShareAt(float elapsed) const {
    // This also keeps blends of no length from the division below.
    if (IsCut()) return 1;
    const float t = Clamp01(elapsed / seconds);
    switch (style) {
    case BlendStyle::Cut: return 1;
    // Starts and ends with no speed: 0.5 s into a 2 s blend, t is 0.25 and the share about 0.16.
    case BlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    case BlendStyle::EaseIn: return EaseValue(Ease::InQuad, t);
    case BlendStyle::EaseOut: return EaseValue(Ease::OutQuad, t);
    case BlendStyle::HardIn: return EaseValue(Ease::InCubic, t);
    case BlendStyle::HardOut: return EaseValue(Ease::OutCubic, t);
    case BlendStyle::Linear: return t;
    }
    return t;
}

// A gap of 10 with a damping of 1 s leaves 1 after 0.5 s and 0.1 after 1 s. Two half steps
// multiply to the same remainder as one whole step.
float Damped(float gap, float damping, float seconds) {
    if (damping <= 0) return 0;
    return gap * std::exp(-Settling * seconds / damping);
}

}  // namespace engine
