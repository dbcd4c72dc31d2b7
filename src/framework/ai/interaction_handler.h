#pragma once

#include "engine/engine.h"

#include <functional>

namespace framework {

/// What a character is served by: it takes `InteractionTime` and tells its listeners when one is done.
class IAIInteractionTarget {
public:
    virtual ~IAIInteractionTarget() = default;
    virtual float InteractionTime() const = 0;  ///< Game seconds.
    virtual engine::Event<engine::Component&>& OnInteraction() = 0;
    virtual void FireOnInteraction() = 0;
    virtual void BeforeInteraction() = 0;
    virtual void AfterInteraction() = 0;
};

/// Runs one timed interaction with a target.
class AIInteractionHandler : public engine::Component {
public:
    engine::Ref<IAIInteractionTarget> CurrentInteractionTarget;
    bool IsInteractedWithTarget = false;
    bool CanInteractWithTarget = false;

    /// Waits the target's interaction time in scaled game time between the two calls; a target that is gone by then
    /// is not told.
    void Interact(std::function<void()> beforeInteractionMethods, std::function<void()> afterInteractionMethods);

private:
    engine::Task<> InteractRoutine(std::function<void()> before, std::function<void()> after);
};

}  // namespace framework
