/*
 * Drives three props over time: a looping scale, a spinning trip round waypoints, and a rise and
 * fall between two heights. Scaler advances in either the frame update or the fixed step, as
 * updateType says, while the other two move in fixed steps. The first two fall back to their own
 * object in OnCreate; UpDownMover asks Target() again on each move instead, and its endless
 * routine runs from OnEnable until OnDisable stops it.
 */
#include "gameplay/props/movers.h"

#include "engine/core/wait.h"
#include "engine/scene/required_fields.h"

#include <glm/gtx/norm.hpp>

namespace gameplay {
namespace {

// A squared distance, as it is compared with length2: 1e-10 means within 0.00001 of the waypoint.
constexpr float ArrivedSquared = 1e-10f;

/// Steps a looping timer, back to 0 once it passes its limit.
void Tick(float& timer, float limit, float delta) {
    timer += delta;
    // The overshoot is dropped: with limit 1, 0.99 plus 0.02 goes to 0, not 0.01. A limit of 0
    // keeps the timer at 0.
    if (timer > limit) timer = 0;
}

}  // namespace

void Scaler::OnCreate() {
    if (!targetTransform) targetTransform = Object();
    _timeLimitX = curveX.EndTime();
    _timeLimitY = curveY.EndTime();
    _timeLimitZ = curveZ.EndTime();
}

void Scaler::Advance(float delta) {
    if (!targetTransform) return;
    targetTransform->SetLocalScale({curveX.Evaluate(_timerX), curveY.Evaluate(_timerY), curveZ.Evaluate(_timerZ)});
    Tick(_timerX, _timeLimitX, delta);
    Tick(_timerY, _timeLimitY, delta);
    Tick(_timerZ, _timeLimitZ, delta);
}

void Scaler::OnUpdate() {
    if (updateType == framework::SwerveUpdateType::Normal) Advance(engine::Time::Delta());
}

void Scaler::OnFixedUpdate() {
    if (updateType == framework::SwerveUpdateType::Fixed) Advance(engine::Time::FixedDelta);
}

void MoverAndRotator::OnCreate() {
    if (!targetTransform) targetTransform = Object();
    // Taken once, so transforms must not shrink afterwards: _index wraps on this count.
    _count = transforms.size();
}

void MoverAndRotator::OnFixedUpdate() {
    if (!targetTransform || _count == 0) return;
    engine::GameObject& target = *targetTransform;
    const float dt = engine::Time::FixedDelta;
    const engine::GameObject* waypoint = transforms[_index].Get();
    if (!waypoint) return;
    const engine::Vec3 here = target.Position();
    const engine::Vec3 goal = waypoint->Position();
    // A goal with a larger z or a larger x spins forwards; with neither, as when it is straight
    // above, the spin is backwards.
    const bool backwards = rotateByMovement && !(goal.z > here.z) && !(goal.x > here.x);
    target.Rotate(engine::AxisZ, (backwards ? -1.0f : 1.0f) * moveSpeed * dt * angle);
    if (glm::length2(here - goal) < ArrivedSquared) {
        _index = (_index + 1) % _count;
        return;
    }
    target.SetPosition(engine::MoveTowards(here, goal, moveSpeed * dt));
}

void UpDownMover::OnEnable() {
    MoveUpAndDown();
}

engine::Task<> UpDownMover::MoveUpAndDown() {
    bool goingUp = true;
    while (true) {
        // The wait comes first so that both continue paths pass through it; otherwise an empty
        // point would loop without ever yielding.
        co_await engine::NextFixedStep();
        const engine::GameObject* point = (goingUp ? upPoint : downPoint).Get();
        if (!point) continue;
        engine::GameObject& target = Target();
        const engine::Vec3 at = isLocal ? target.LocalPosition() : target.Position();
        const float height = isLocal ? point->LocalPosition().y : point->Position().y;
        const engine::Vec3 goal{at.x, height, at.z};
        if (glm::length(goal - at) <= ArrivalDistance) {
            goingUp = !goingUp;
            continue;
        }
        const engine::Vec3 next = engine::MoveTowards(at, goal, speed * engine::Time::FixedDelta);
        if (isLocal)
            target.SetLocalPosition(next);
        else
            target.SetPosition(next);
    }
}

namespace {

const engine::Requires<MoverAndRotator> moverAndRotatorNeeds([](const MoverAndRotator& mover,
                                                                engine::RequiredFields& field) {
    field("transforms", mover.transforms);
});

const engine::Requires<UpDownMover> upDownMoverNeeds([](const UpDownMover& mover, engine::RequiredFields& field) {
    field("upPoint", mover.upPoint);
    field("downPoint", mover.downPoint);
});

}  // namespace

}  // namespace gameplay
