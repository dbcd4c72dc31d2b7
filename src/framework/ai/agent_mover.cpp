/*
 * Sends the sibling `NavMeshAgent` to the stored target and switches it on and off. Set the target
 * first: enabling passes on whatever `CurrentMoveTarget` holds at that moment.
 */
#include "framework/ai/agent_mover.h"

namespace framework {

void AIAgentMover::OnCreate() {
    Agent = Object().Get<NavMeshAgent>();
    ComponentEnabled = static_cast<bool>(Agent);
    if (!ComponentEnabled) engine::Log::Error("Agent is null. NEED: NavMeshAgent Component.");
}

void AIAgentMover::EnableAgentAndSetDestination() {
    if (!ComponentEnabled || !Agent) {
        engine::Log::Error("Component is not active.");
        return;
    }
    if (!Agent->IsEnabled()) Agent->SetEnabled(true);
    // Stopping sets this flag as well as disabling the agent, so both are undone here.
    Agent->isStopped = false;
    Agent->SetDestination(CurrentMoveTarget);
}

void AIAgentMover::StopAndDisableAgent() {
    if (!ComponentEnabled || !Agent || !Agent->IsEnabled()) return;
    Agent->isStopped = true;
    Agent->SetEnabled(false);
}

}  // namespace framework
