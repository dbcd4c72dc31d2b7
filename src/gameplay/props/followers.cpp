/*
 * Small scene helpers: one copies a position, one turns an object to the heading of the ball's
 * parent, and one creates a blueprint at a random point. The first two act on their own object
 * when no target is set.
 */
#include "gameplay/props/followers.h"

#include "engine/core/random.h"
#include "gameplay/player/player_manager.h"

#include <glm/geometric.hpp>

namespace gameplay {

void ObjectFollower::OnCreate() {
    if (!targetTransform) targetTransform = Object();
    _canFollow = static_cast<bool>(transformToFollow);
}

void ObjectFollower::Follow() {
    if (_canFollow && transformToFollow && targetTransform) targetTransform->SetPosition(transformToFollow->Position());
}

void CameraTextRotator::OnCreate() {
    if (!targetTransform) targetTransform = Object();
}

void CameraTextRotator::OnLateUpdate() {
    // Looked up again each frame until the ball exists and has a parent, then kept.
    if (!followerParent)
        if (const PlayerManager* ball = PlayerManager::Instance(); ball && ball->Object().Parent())
            followerParent = *ball->Object().Parent();
    if (!followerParent || !targetTransform) return;
    const engine::Vec3 forward = followerParent->Forward();
    const float length = glm::length(forward);
    // A near-zero direction has no heading, and dividing by its length would give unusable
    // numbers; the old rotation stays.
    if (length < ShortestDirection) return;
    targetTransform->SetRotation(engine::LookRotation(forward / length));
}

void RandomCreator::OnCreate() {
    if (pointList.empty() || !blueprint) return;
    // What it makes may be in the ball's way, so it draws from the run's generator.
    const int index = engine::Random::Shared().Range(0, static_cast<int>(pointList.size()));
    const auto& point = pointList[static_cast<std::size_t>(index)];
    // An empty entry creates nothing, though its draw is already spent.
    if (point) engine::Instantiate(blueprint, point.Get());
}

}  // namespace gameplay
