#pragma once

#include "engine/engine.h"
#include "framework/ai/navigation_agent.h"

namespace framework {

/// Sends its object's navigation agent to one target at a time.
class AIAgentMover : public engine::Component {
public:
    engine::Ref<NavMeshAgent> Agent;
    bool ComponentEnabled = false;  ///< The agent exists.
    engine::Vec3 CurrentMoveTarget{0};

    void SetCurrentMoveTarget(engine::Vec3 position) { CurrentMoveTarget = position; }
    void EnableAgentAndSetDestination();
    void StopAndDisableAgent();

private:
    void OnCreate() override;
};

}  // namespace framework
