/*
 * Moves the object straight toward the last destination given, a step each update, without turning
 * it.
 */
#include "framework/ai/navigation_agent.h"

namespace framework {

void NavMeshAgent::SetDestination(engine::Vec3 destination) {
    _destination = destination;
    _hasDestination = true;
}

bool NavMeshAgent::HasArrived() const {
    return !_hasDestination || glm::distance(Object().Position(), _destination) <= stoppingDistance;
}

void NavMeshAgent::OnUpdate() {
    if (isStopped || !_hasDestination) return;
    // At 3.5 metres per second a frame of 0.02 s moves it 0.07 metres. `stoppingDistance` does not
    // end the walk; it only decides `HasArrived`.
    Object().SetPosition(engine::MoveTowards(Object().Position(), _destination, speed * engine::Time::Delta()));
}

}  // namespace framework
