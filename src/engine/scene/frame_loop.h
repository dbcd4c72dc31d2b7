#pragma once

#include "engine/core/event.h"

namespace engine {

/// The points of a frame at which the engine's systems run, in order.
enum class Phase {
    Input,
    Network,    ///< Before the calls posted from other threads and the start steps.
    Physics,    ///< In each fixed step, after the fixed updates.
    Motion,     ///< After the updates: what moves by itself has the speeds that they set.
    Tweens,     ///< After tasks and delayed calls.
    Animation,  ///< Before the late updates.
    Cameras,    ///< After the late updates.
    Layout,
    Draw,  ///< Before the end-of-frame tasks and destruction.
};

/// Runs the program one frame at a time. Whoever drives it supplies the time: the window, or a stepped clock.
class FrameLoop {
public:
    static void RunFrame(double realSeconds);
    static Event<>& On(Phase phase);

    static bool HasFocus();
    /// Tells the components of a change. Losing focus also flushes the stored settings.
    static void SetFocus(bool hasFocus);

    /// Asks the driver to shut down after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
    /// Loses focus, runs the quit callbacks, destroys every object and flushes the stored settings.
    static void Shutdown();
};

}  // namespace engine
