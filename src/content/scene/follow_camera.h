#pragma once

#include "engine/engine.h"

namespace content {

/// Keeps the camera behind and above the player's camera target, easing after it.
class FollowCamera : public engine::Component {
public:
    engine::Vec3 offset{0, 7.5f, -10.5f};  ///< Metres in the target's frame, turned by its heading only.
    float lookAhead = 7;                   ///< Metres ahead of the target that the camera looks at.
    float sharpness = 8;                   ///< Share of the gap closed per second.

private:
    void OnLateUpdate() override;

    bool _hasTarget = false;
};

}  // namespace content
