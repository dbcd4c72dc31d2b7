/*
 * Eases its object toward a point behind the ball's camera target and turns it to look ahead along
 * the road, taking position from the target and direction from the ball's holder.
 */
#include "content/scene/follow_camera.h"

#include "gameplay/player/player_manager.h"

#include <cmath>

namespace content {

void FollowCamera::OnLateUpdate() {
    const gameplay::PlayerManager* ball = gameplay::PlayerManager::Instance();
    const engine::GameObject* target = ball ? ball->CameraTarget() : nullptr;
    const engine::GameObject* holder = ball ? ball->FollowerParent() : nullptr;
    if (!target || !holder) {
        // Makes the next target found a jump, not a long glide from the old place.
        _hasTarget = false;
        return;
    }
    const engine::Vec3 forward = engine::Normalized(holder->Forward());
    // The slope is dropped here so that hills do not tilt the offset; `look` keeps it.
    const engine::Quat heading = engine::LookRotation(engine::Normalized({forward.x, 0, forward.z}));
    const engine::Vec3 focus = target->Position();
    const engine::Vec3 wanted = focus + heading * offset;
    const engine::Vec3 look = focus + forward * lookAhead;
    // The first frame with a target jumps there; after it the camera eases, at any frame rate alike.
    const float blend = _hasTarget ? 1 - std::exp(-sharpness * engine::Time::Delta()) : 1;
    Object().SetPosition(engine::Lerp(Object().Position(), wanted, blend));
    // Uses the position just set, so it must come after the move.
    Object().SetRotation(engine::LookRotation(look - Object().Position()));
    _hasTarget = true;
}

}  // namespace content
