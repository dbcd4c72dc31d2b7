#pragma once

#include "engine/engine.h"
#include "framework/ai/interaction_handler.h"

#include <vector>

namespace framework {

/// A service point with its line of queue points; index 0 is the front of the line.
class AIQueueObject : public engine::Component, public IAIInteractionTarget {
public:
    float interactionTime = 1;                             ///< Game seconds.
    engine::Ref<engine::GameObject> targetTransform;       ///< Where the served character stands.
    engine::Ref<engine::GameObject> interactionTransform;  ///< Whose world rotation the served character takes.
    std::vector<engine::Ref<engine::GameObject>> queuePoints;

    int QueueCount = 0;  ///< Characters waiting in the line.
    bool HasReachedQueueLimit() const { return QueueCount >= static_cast<int>(queuePoints.size()) - 1; }
    /// The queue point at that index, or null outside the list.
    engine::GameObject* QueuePoint(int index) const;

    float InteractionTime() const override { return interactionTime; }
    engine::Event<engine::Component&>& OnInteraction() override { return _onInteraction; }
    void FireOnInteraction() override { _onInteraction.Raise(*this); }
    void BeforeInteraction() override {}
    void AfterInteraction() override {}
    virtual void FireOnQueue() { OnQueue.Raise(*this); }

    engine::Event<engine::Component&> OnQueue;

private:
    engine::Event<engine::Component&> _onInteraction;
};

}  // namespace framework
