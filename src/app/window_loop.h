#pragma once

namespace engine {
class Display;
class Renderer;
}  // namespace engine

namespace app {

struct WindowLoopOptions {
    /// Lowers how the edges are smoothed while frames take longer than the target interval, and raises it again
    /// when there is room (`engine::SmoothingGovernor`). Off, the display keeps what it was opened with.
    bool keepsRate = true;
};

/// Runs the game in its window until the player closes it or the process is asked to end: real time, window events
/// into input and focus, drawing at the target frame rate, and nothing drawn while minimised. Then shuts the game
/// down as quitting does, which saves what must be saved.
void RunWindowLoop(engine::Display& display, engine::Renderer& renderer, WindowLoopOptions options = {});

}  // namespace app
