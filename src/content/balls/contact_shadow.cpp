/*
 * Each late update copies the size amount of the ball on the parent object into this object's
 * width; without one, the width is 0.
 */
#include "content/balls/contact_shadow.h"

#include "engine/scene/game_object.h"
#include "gameplay/ball/ball_scale_handler.h"

namespace content {

void ContactShadow::OnLateUpdate() {
    const auto* ball = Object().Parent() ? Object().Parent()->Get<gameplay::BallScaleHandler>() : nullptr;
    const float width = ball ? ball->CurrentScaleAmount() * widthPerAmount : 0;
    Object().SetLocalScale({width, 1, width});
}

}  // namespace content
