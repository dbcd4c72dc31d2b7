/*
 * Looks up a place in the line, testing the index while signed so that -1 cannot wrap round.
 */
#include "framework/ai/queue_object.h"

namespace framework {

engine::GameObject* AIQueueObject::QueuePoint(int index) const {
    if (index < 0 || index >= static_cast<int>(queuePoints.size())) return nullptr;
    return queuePoints[static_cast<std::size_t>(index)].Get();
}

}  // namespace framework
