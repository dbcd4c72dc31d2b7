#pragma once

#include "engine/engine.h"
#include "framework/ai/agent_mover.h"
#include "framework/ai/interaction_handler.h"
#include "framework/ai/queue_object.h"

namespace framework {

/// A character's way through a queue. Its script calls, in order: `GoToQueue`, `WaitInQueue` on arrival,
/// `GoToQueueTarget` when it is its turn, `RotateToQueueInteraction` on arrival, then `InteractWithQueueTarget`.
class AIQueueFollower : public engine::Component {
public:
    static constexpr float TurnDegreesPerSecond = 480;  ///< Of physics time.
    static constexpr float StepArrivalDistance = 0.1f;  ///< Metres.

    engine::Ref<AIQueueObject> QueueObject;  ///< Assigned by the character's script.
    engine::Ref<AIInteractionHandler> InteractionHandler;
    engine::Ref<AIAgentMover> AgentMover;
    bool IsInQueue = false;
    bool IsGoingToQueue = false;
    int LocalQueueCount = 0;  ///< Its place in the line.
    engine::Vec3 TargetQueuePosition{0};
    bool ComponentEnabled = false;  ///< Both siblings exist.

    void GoToQueue();
    void WaitInQueue();
    void GoToQueueTarget();
    void RotateToQueueInteraction();
    void InteractWithQueueTarget();
    void BeforeInteraction();
    void AfterInteraction();

    // Handlers that a character script may subscribe to the queue object's `OnInteraction`.
    void GoForwardInLineOfDesk(engine::Component& sender);
    void DecreaseQueueCountAndSetNewTargetQueue(engine::Component& sender);

private:
    void OnCreate() override;
    void SetNewTargetQueue(engine::Component& sender);
    /// False, with an error, for a place outside the line.
    bool MoveToQueuePoint(int index);
    void MoveTo(engine::Vec3 position);
    engine::Task<> TurnRoutine(engine::Quat goal);
    engine::Task<> StepForwardRoutine();
};

}  // namespace framework
