/*
 * Drives the frames of the windowed game. Each pass takes in quit signals and SDL events, tells
 * the input where the game's area lies, waits until the next frame is due and runs it with the
 * real time since the last one. The work of a drawn frame then goes to the smoothing governor,
 * which may change how the display smooths edges.
 */
#include "app/window_loop.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/render/smoothing_governor.h"
#include "engine/scene/frame_loop.h"
#include "platform/quit_signals.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

/// While minimised the game still advances, slowly, so that timers and sockets are served.
constexpr double MinimisedFrameSeconds = 0.1;
/// The interval kept when the game sets no target rate.
constexpr double DefaultFrameSeconds = 1.0 / 60;

// Minimising counts as losing focus and restoring as gaining it.
void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: engine::FrameLoop::SetFocus(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: engine::FrameLoop::SetFocus(false); break;
    default: break;
    }
}

// Empties the whole queue before the frame. Input is handed each event, quit and window events
// included.
void PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) engine::FrameLoop::RequestQuit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
        engine::Input::Handle(event);
    }
}

/// Input arrives in window points from the top left; the game's area may sit between side bars.
void ShareGameArea(const engine::Display& display) {
    const float density = display.PixelDensity();
    const engine::Viewport area = display.GameViewport();
    const glm::ivec2 drawable = display.DrawableSize();
    const auto toPoints = [density](int pixels) { return static_cast<int>(static_cast<float>(pixels) / density); };
    // The viewport counts y from the bottom, so the top edge is what remains above it. With a
    // drawable height of 1920, y 0, height 1800 and density 2, the area starts 120 pixels or 60
    // points down.
    engine::Input::SetGameArea({toPoints(area.x), toPoints(drawable.y - area.y - area.height)},
                               {toPoints(area.width), toPoints(area.height)});
}

double TargetFrameSeconds() {
    const int framesPerSecond = engine::Time::TargetFrameRate();
    // Zero stands for no target: the frame is then due at once and the loop does not sleep.
    return framesPerSecond > 0 ? 1.0 / framesPerSecond : 0;
}

}  // namespace

void RunWindowLoop(engine::Display& display, engine::Renderer& renderer, WindowLoopOptions options) {
    const double target = TargetFrameSeconds();
    engine::SmoothingGovernor governor(target > 0 ? target : DefaultFrameSeconds);
    auto last = Clock::now();
    while (!engine::FrameLoop::IsQuitRequested()) {
        if (platform::IsQuitSignalled()) engine::FrameLoop::RequestQuit();
        PumpEvents();
        const bool isMinimized = display.IsMinimized();
        renderer.SetDrawing(!isMinimized);
        ShareGameArea(display);

        // Read anew for each frame, so a changed target rate takes effect on the next one.
        const double frameSeconds = isMinimized ? MinimisedFrameSeconds : TargetFrameSeconds();
        const auto due =
            last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frameSeconds));
        if (Clock::now() < due) std::this_thread::sleep_until(due);
        const auto now = Clock::now();
        const bool isDrawing = renderer.IsDrawing();
        engine::FrameLoop::RunFrame(std::chrono::duration<double>(now - last).count());
        // The next interval counts from this frame's start. At 60 frames a second, 10 ms of work
        // leaves a wait of about 6.7 ms, and a late frame is not made up for.
        last = now;
        // The frame's own work, its swap included and the wait before it left out.
        if (options.keepsRate && isDrawing && renderer.IsDrawing())
            if (const auto smoothing =
                    governor.Record(std::chrono::duration<double>(Clock::now() - now).count(), display.Smoothing()))
                display.SetEdgeSmoothing(*smoothing);
    }
    renderer.SetDrawing(false);
    engine::FrameLoop::Shutdown();
}

}  // namespace app
