/*
 * Turns key presses into calls on the current progress manager, looked up anew each frame so that
 * a scene without one does nothing.
 */
#include "metagame/progress/test_progress.h"

#include "engine/input/input.h"

namespace metagame {

void TestProgress::OnUpdate() {
    ProgressManager* manager = ProgressManager::Instance.Get();
    if (!manager) return;
    if (engine::Input::WasKeyPressed('q')) SetProgressPart(*manager);
    if (engine::Input::WasKeyPressed('w')) IncreaseProgress(*manager);
    if (engine::Input::WasKeyPressed('e')) ResetAll(*manager);
}

}  // namespace metagame
