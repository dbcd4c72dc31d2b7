#pragma once

#include "engine/core/math.h"

namespace engine {

/// What a render camera takes from the camera that it shows. It reads whichever of the two sizes fits its projection.
struct Lens {
    float fieldOfView = 60;       ///< Vertical, in degrees.
    float orthographicSize = 10;  ///< Half the view's height, in metres.
    float nearClip = 0.3f;        ///< Metres.
    float farClip = 1000;
};

struct CameraPose {
    Vec3 position{0};
    Quat rotation = NoRotation;
    Lens lens;
};

/// Unclamped in position and lens; the rotation takes the shorter way.
CameraPose Lerp(const CameraPose& from, const CameraPose& to, float share);

enum class BlendStyle { Cut, EaseInOut, EaseIn, EaseOut, HardIn, HardOut, Linear };

/// How one camera hands over to the next.
struct CameraBlend {
    BlendStyle style = BlendStyle::EaseInOut;
    float seconds = 2;

    bool IsCut() const { return style == BlendStyle::Cut || seconds <= 0; }
    /// The share of the next camera after that much of the blend.
    float ShareAt(float elapsed) const;
};

/// What is left of a gap after `seconds` when `damping` seconds close all but a hundredth of it. The same whatever
/// the frame rate; no damping closes it at once.
float Damped(float gap, float damping, float seconds);

}  // namespace engine
