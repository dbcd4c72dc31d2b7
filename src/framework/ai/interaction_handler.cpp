/*
 * Runs an interaction as a coroutine: the first callback, the target's wait, the second callback,
 * then the target's event and the two flags.
 */
#include "framework/ai/interaction_handler.h"

namespace framework {

void AIInteractionHandler::Interact(std::function<void()> beforeInteractionMethods,
                                    std::function<void()> afterInteractionMethods) {
    InteractRoutine(std::move(beforeInteractionMethods), std::move(afterInteractionMethods));
}

engine::Task<> AIInteractionHandler::InteractRoutine(std::function<void()> before, std::function<void()> after) {
    if (before) before();
    const float seconds = CurrentInteractionTarget ? CurrentInteractionTarget->InteractionTime() : 0;
    co_await engine::Seconds(seconds);
    if (after) after();
    // Tested again because the target may have gone during the wait. `after` has already run, so a
    // queue follower has lowered the queue's count before listeners hear.
    if (CurrentInteractionTarget) CurrentInteractionTarget->FireOnInteraction();
    CanInteractWithTarget = false;
    IsInteractedWithTarget = true;
}

}  // namespace framework
