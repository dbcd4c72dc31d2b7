/*
 * Takes a character through a line by steering its `AIAgentMover` and handing the final exchange
 * to its `AIInteractionHandler`. The shared `QueueCount` rises when a follower starts waiting and
 * falls after its interaction, while `LocalQueueCount` is this follower's own place. Followers
 * still walking up re-aim on the queue's `OnQueue` event; the `OnInteraction` handlers move a
 * place forward, one for those waiting and one for those on their way.
 */
#include "framework/ai/queue_follower.h"

#include "framework/helpers/rotation.h"

namespace framework {

void AIQueueFollower::OnCreate() {
    AgentMover = Object().Get<AIAgentMover>();
    InteractionHandler = Object().Get<AIInteractionHandler>();
    if (!AgentMover) engine::Log::Error("Agent Mover is null. NEED: AIAgentMover Component.");
    if (!InteractionHandler) engine::Log::Error("Interaction Handler is null. NEED: AIInteractionHandler Component.");
    ComponentEnabled = AgentMover && InteractionHandler;
}

void AIQueueFollower::MoveTo(engine::Vec3 position) {
    AgentMover->SetCurrentMoveTarget(position);
    AgentMover->EnableAgentAndSetDestination();
}

bool AIQueueFollower::MoveToQueuePoint(int index) {
    const engine::GameObject* point = QueueObject ? QueueObject->QueuePoint(index) : nullptr;
    if (!point) {
        engine::Log::Error("Queue point {} is outside the line of {}.", index, Object().name);
        return false;
    }
    TargetQueuePosition = point->Position();
    MoveTo(TargetQueuePosition);
    return true;
}

void AIQueueFollower::GoToQueue() {
    if (!ComponentEnabled) return;
    if (!QueueObject) {
        engine::Log::Error("QueueTarget is null");
        return;
    }
    IsGoingToQueue = true;
    // Dropping an earlier subscription first keeps a repeated call from subscribing twice.
    QueueObject->OnQueue.Unsubscribe(this);
    QueueObject->OnQueue.Subscribe(this, &AIQueueFollower::SetNewTargetQueue);
    // The number already waiting is also the index of the next free place: with two waiting at 0
    // and 1, this follower heads for 2.
    LocalQueueCount = QueueObject->QueueCount;
    MoveToQueuePoint(LocalQueueCount);
}

void AIQueueFollower::SetNewTargetQueue(engine::Component&) {
    if (!ComponentEnabled || !QueueObject) return;
    LocalQueueCount = QueueObject->QueueCount;
    MoveToQueuePoint(LocalQueueCount);
}

void AIQueueFollower::WaitInQueue() {
    if (!ComponentEnabled || !QueueObject) return;
    IsInQueue = true;
    IsGoingToQueue = false;
    QueueObject->QueueCount += 1;
    // Unsubscribed before the event fires, or this follower would be sent on to the place behind
    // its own. The count is raised first, so the others read the new value.
    QueueObject->OnQueue.Unsubscribe(this);
    AgentMover->StopAndDisableAgent();
    QueueObject->FireOnQueue();
}

void AIQueueFollower::GoToQueueTarget() {
    if (!ComponentEnabled || !QueueObject || !QueueObject->targetTransform) return;
    MoveTo(QueueObject->targetTransform->Position());
    InteractionHandler->CanInteractWithTarget = true;
    InteractionHandler->IsInteractedWithTarget = false;
}

void AIQueueFollower::RotateToQueueInteraction() {
    if (!ComponentEnabled || !QueueObject || !QueueObject->interactionTransform) return;
    AgentMover->StopAndDisableAgent();
    TurnRoutine(QueueObject->interactionTransform->Rotation());
}

engine::Task<> AIQueueFollower::TurnRoutine(engine::Quat goal) {
    // Ends a step forward that is still waiting and makes `GoForwardInLineOfDesk` ignore this
    // follower.
    IsInQueue = false;
    while (!SameRotation(Object().Rotation(), goal)) {
        // At 480 degrees per second a quarter turn takes about 0.19 s of physics time.
        Object().SetRotation(RotateTowards(Object().Rotation(), goal, engine::Time::FixedDelta * TurnDegreesPerSecond));
        co_await engine::NextFixedStep();
    }
}

void AIQueueFollower::InteractWithQueueTarget() {
    if (!ComponentEnabled || !QueueObject) return;
    // The interface carries no lifetime of its own, so the reference is tied to the queue
    // object's.
    InteractionHandler->CurrentInteractionTarget = {QueueObject.Get(), engine::Lifetime(QueueObject.Get())};
    // The callbacks can run after this follower is gone, so they hold a checked reference instead
    // of `this`.
    const engine::Ref<AIQueueFollower> self = this;
    InteractionHandler->Interact(
        [self] {
            if (self) self->BeforeInteraction();
        },
        [self] {
            if (self) self->AfterInteraction();
        });
}

void AIQueueFollower::BeforeInteraction() {
    if (!ComponentEnabled) return;
    // Keeps the event fired at the end of its own interaction from moving this follower forward.
    if (QueueObject) QueueObject->OnInteraction().Unsubscribe(this);
    IsInQueue = false;
    IsGoingToQueue = false;
}

void AIQueueFollower::AfterInteraction() {
    if (!ComponentEnabled) return;
    if (QueueObject) QueueObject->QueueCount -= 1;
    LocalQueueCount = 0;
}

void AIQueueFollower::GoForwardInLineOfDesk(engine::Component&) {
    if (!ComponentEnabled || !IsInQueue) return;
    LocalQueueCount -= 1;
    // A follower that reaches place 0 is not stepped here; from place 2 it moves to point 1.
    if (LocalQueueCount <= 0) return;
    const engine::GameObject* point = QueueObject ? QueueObject->QueuePoint(LocalQueueCount) : nullptr;
    if (!point) return;
    TargetQueuePosition = point->Position();
    // An earlier step still waiting would otherwise also stop the agent when it ends.
    StopRoutines();
    StepForwardRoutine();
}

engine::Task<> AIQueueFollower::StepForwardRoutine() {
    if (!MoveToQueuePoint(LocalQueueCount)) co_return;
    // Reads the mover's target every frame, so a new target is followed at once; leaving the line
    // also ends the wait.
    while (glm::distance(Object().Position(), AgentMover->CurrentMoveTarget) > StepArrivalDistance && IsInQueue)
        co_await engine::NextFrame();
    AgentMover->StopAndDisableAgent();
}

void AIQueueFollower::DecreaseQueueCountAndSetNewTargetQueue(engine::Component&) {
    if (!ComponentEnabled || !IsGoingToQueue) return;
    LocalQueueCount -= 1;
    // Unlike the handler for those waiting, place 0 is still walked to here.
    if (LocalQueueCount < 0) return;
    MoveToQueuePoint(LocalQueueCount);
}

}  // namespace framework
