/*
 * Takes the program through one frame in a fixed order and keeps the focus and quit flags.
 * RunFrame advances the clock first, then alternates phase events with the world's update lists
 * and the scheduler's tasks. The fixed steps may run several times in a frame or not at all.
 * Destruction comes last, after the end-of-frame tasks.
 */
#include "engine/scene/frame_loop.h"

#include "engine/core/errors.h"
#include "engine/core/scheduler.h"
#include "engine/core/stored_settings.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

#include <array>

namespace engine {
namespace {

// One event for each phase. The size relies on Draw staying the last enumerator.
struct PhaseEvents : std::array<Event<>, static_cast<std::size_t>(Phase::Draw) + 1> {};

double unsteppedSeconds = 0;
bool isFocused = true;
bool isQuitRequested = false;

void Run(Phase phase) {
    Guarded(typeid(FrameLoop), [phase] { FrameLoop::On(phase).Raise(); });
}

}  // namespace

void FrameLoop::RunFrame(double realSeconds) {
    World& world = World::Get();
    Time::Advance(realSeconds);
    // A scene that cannot be built leaves nothing to play, so that error goes to the driver.
    Scenes::ApplyPendingLoad();

    Run(Phase::Input);
    Run(Phase::Network);
    Scheduler::RunPosted();
    world.RunStarts();

    // The remainder carries over to the next frame. With a step of 0.02, 0.05 pending seconds run
    // two steps and leave 0.01.
    for (unsteppedSeconds += Time::Delta(); unsteppedSeconds >= Time::FixedDelta;
         unsteppedSeconds -= Time::FixedDelta) {
        world._fixedUpdates.Run();
        Run(Phase::Physics);
        Scheduler::RunTasks(Wait::Moment::FixedStep);
    }

    // Components that went live during the fixed steps get their start here, ahead of the updates.
    world.RunStarts();
    world._updates.Run();
    Run(Phase::Motion);
    Scheduler::RunTasks(Wait::Moment::Frame);
    Scheduler::RunDelayedCalls();
    Run(Phase::Tweens);
    Run(Phase::Animation);

    world.RunStarts();
    world._lateUpdates.Run();
    Run(Phase::Cameras);
    Run(Phase::Layout);
    Run(Phase::Draw);

    Scheduler::RunTasks(Wait::Moment::EndOfFrame);
    world.RunDestruction();
}

Event<>& FrameLoop::On(Phase phase) {
    return Immortal<PhaseEvents>()[static_cast<std::size_t>(phase)];
}

bool FrameLoop::HasFocus() {
    return isFocused;
}

void FrameLoop::SetFocus(bool hasFocus) {
    if (std::exchange(isFocused, hasFocus) == hasFocus) return;
    World::Get().TellFocus(hasFocus);
    if (!hasFocus) StoredSettings::Flush();
}

void FrameLoop::RequestQuit() {
    isQuitRequested = true;
}

bool FrameLoop::IsQuitRequested() {
    return isQuitRequested;
}

void FrameLoop::Shutdown() {
    SetFocus(false);
    World::Get().TellQuit();
    World::Get().DestroyRoots(true);
    StopTasks(Lifetime::Process());
    // Not covered by SetFocus above, which returns early if focus was already lost; the quit and
    // destroy callbacks may also have stored something since.
    StoredSettings::Flush();
}

}  // namespace engine
