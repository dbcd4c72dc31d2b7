// The game in a real window, run by the game's own window loop: its frame rate and the process's processor use on the
// title screen, in play (steered by the autopilot), then out of sight and back: minimised by the window manager, or
// unmapped. Needs a display server; tools/bench/real_window.sh starts one under Xvfb, with a window manager and
// without. Also gives when the first touch would steer, by the wall clock. The window opens with the edge filter, as
// the game's does, and the window loop keeps its rate by how it smooths edges unless `--fixed` holds one way. Run:
// build/release/bin/bench_real_window [--seconds 20] [--size 540x960] [--data-dir DIR] [--fixed samples|filter]
#include "app/assembly.h"
#include "app/window_loop.h"
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/ui_renderer.h"
#include "framework/state/game_state.h"
#include "playtest/autopilot.h"
#include "timing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// Last: it brings the X library's macros.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace {

using bench::Clock;

/// What the window shows while a stretch is measured.
enum class Stage { Starting, Title, Play, Hiding, Hidden, Shown, Done };

/// One measured stretch: every frame's start, the frames that drew, and the processor time of the whole process.
struct Stretch {
    std::string name;
    Clock::time_point start;
    double startProcessor = 0;
    int frames = 0;
    int drawn = 0;
    std::vector<double> workMilliseconds;  ///< From a frame's input step to the end of its drawing step, the swap too.
    int minimisedFrames = 0;               ///< Frames in which the display said the window was out of sight.
    int minimisedFlagFrames = 0, hiddenFlagFrames = 0;  ///< Frames with each of SDL's two flags.
    int filteredFrames = 0;                             ///< Drawn with the edge filter rather than samples.

    std::string Line() const {
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const double processor = bench::ProcessorMilliseconds() - startProcessor;
        return fmt::format("{:<10} {:5.1f} s  frames {:5} ({:5.1f} a second)  drawn {:5} ({:5.1f} a second)  frame "
                           "work median {:6.2f} ms, p99 {:6.2f} ms  processor {:5.1f}% of one core  edge filter in {} "
                           "drawn  out of sight in {} frames (SDL: minimised {}, hidden {})",
                           name, seconds, frames, frames / seconds, drawn, drawn / seconds,
                           bench::Quantile(workMilliseconds, 0.5), bench::Quantile(workMilliseconds, 0.99),
                           processor / seconds / 10, filteredFrames, minimisedFrames, minimisedFlagFrames,
                           hiddenFlagFrames);
    }
};

/// Does to the game's window what a player's window manager does, through the X server: `minimise` asks the
/// window manager to iconify it (as a taskbar's button does); `windowunmap` withdraws it and `windowmap` maps it again,
/// which is also how the window manager brings an iconified window back.
bool ActOnWindow(SDL_Window* window, std::string_view action) {
    if (action == "minimise") {
        SDL_MinimizeWindow(window);
        return true;
    }
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    const auto command = fmt::format("xdotool {} {} >/dev/null 2>&1", action, info.info.x11.window);
    return std::system(command.c_str()) == 0;
}

/// Two ways out of sight and back: iconified by the window manager, and unmapped (withdrawn) with none running.
struct WayOutOfSight {
    const char* hide;
    const char* hidden;
    const char* shown;
};
constexpr WayOutOfSight Minimise{"minimise", "minimised", "restored"};
constexpr WayOutOfSight Unmap{"windowunmap", "unmapped", "mapped"};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

bool IsWaitingForTouch() {
    const auto* state = framework::GameStateHandler::Instance();
    return state && state->CurrentState() == framework::GameState::Init &&
           !framework::LoadingStateHandler::InLoadingScreen();
}

bool IsInPlay() {
    const auto* state = framework::GameStateHandler::Instance();
    return state && (state->CurrentState() == framework::GameState::InGame ||
                     state->CurrentState() == framework::GameState::Bonus);
}

}  // namespace

int main(int argc, char** argv) {
    const auto processStart = Clock::now();
    CLI::App parser("Measures the game's frame rate and processor use in a real window, and minimised.");
    app::LaunchOptions options;
    app::AddLaunchOptions(parser, options);
    double seconds = 20;
    parser.add_option("--seconds", seconds, "Seconds measured on the title screen, in play and minimised");
    std::vector<std::string> ways{"minimise", "windowunmap"};
    parser
        .add_option("--ways", ways,
                    "How the window goes out of sight, in turn: minimise (the window manager iconifies "
                    "it), windowunmap (withdrawn, as with no window manager)")
        ->check(CLI::IsMember({"minimise", "windowunmap"}))
        ->delimiter(',');
    std::string fixed;
    parser.add_option("--fixed", fixed, "Hold the edges' smoothing: no step to keep the rate")
        ->check(CLI::IsMember({"samples", "filter"}));
    CLI11_PARSE(parser, argc, argv);
    if (!std::getenv("DISPLAY")) {
        std::cerr << "bench_real_window: needs a display server (DISPLAY); tools/bench/real_window.sh starts one\n";
        return 2;
    }
    setenv("ALSOFT_DRIVERS", "null", 0);
    if (!options.dataFolder) {
        options.dataFolder = std::filesystem::temp_directory_path() / "tallyball_bench_window";
        std::filesystem::remove_all(*options.dataFolder);
    }

    engine::Display display(
        {.width = options.width,
         .height = options.height,
         .smoothing = fixed == "samples" ? engine::EdgeSmoothing::Samples : engine::EdgeSmoothing::Filter});
    engine::Renderer renderer(display);
    engine::UiRenderer interfaceRenderer(renderer);
    app::Assemble(options);
    std::cout << fmt::format("window {}x{}, drawing with {}\n", options.width, options.height,
                             reinterpret_cast<const char*>(glGetString(GL_RENDERER)))
              << std::flush;

    Stage stage = Stage::Starting;
    auto stageStart = Clock::now();
    std::optional<Stretch> stretch;
    std::vector<std::string> lines;
    playtest::Autopilot autopilot;
    bool isSteering = false;
    bool wasDrawing = false;
    bool hasDrawnHidden = false;
    bool hasFailed = false;
    Clock::time_point frameStart;
    engine::Connection frameEnd;

    const auto begin = [&](Stage next, std::string_view name) {
        if (stretch) lines.push_back(stretch->Line());
        stretch.reset();
        if (!name.empty())
            stretch = Stretch{
                .name = std::string(name), .start = Clock::now(), .startProcessor = bench::ProcessorMilliseconds()};
        stage = next;
        stageStart = Clock::now();
    };
    const auto fail = [&](std::string_view why) {
        lines.push_back(fmt::format("failed: {}", why));
        hasFailed = true;
        begin(Stage::Done, {});
        engine::FrameLoop::RequestQuit();
    };
    std::vector<WayOutOfSight> waysOut;
    waysOut.reserve(ways.size());
    for (const std::string& name : ways) waysOut.push_back(name == "minimise" ? Minimise : Unmap);
    std::size_t way = 0;
    const auto hide = [&](std::size_t next) {
        way = next;
        if (!ActOnWindow(display.Window(), waysOut[way].hide))
            fail(fmt::format("xdotool could not {}", waysOut[way].hide));
        begin(Stage::Hiding, {});
    };
    const auto endFrame = [&] {
        if (stretch) stretch->workMilliseconds.push_back(bench::MillisecondsSince(frameStart));
        if (isSteering) autopilot.Steer(engine::Vec2(display.GameViewport().width, display.GameViewport().height));
    };
    renderer.OnAfterScene().Subscribe(engine::Lifetime::Process(), [&] {
        if (stretch) ++stretch->drawn;
        if (stretch && display.Smoothing() == engine::EdgeSmoothing::Filter) ++stretch->filteredFrames;
        if (stage == Stage::Hidden) hasDrawnHidden = true;
    });
    engine::FrameLoop::On(engine::Phase::Input).Subscribe(engine::Lifetime::Process(), [&] {
        frameStart = Clock::now();
        // After the renderer's, whenever it starts drawing again, so that a frame's work includes its swap.
        if (renderer.IsDrawing() && !wasDrawing) {
            frameEnd.Disconnect();
            frameEnd = engine::FrameLoop::On(engine::Phase::Draw).Subscribe(engine::Lifetime::Process(), endFrame);
        }
        wasDrawing = renderer.IsDrawing();
        if (stretch) {
            ++stretch->frames;
            if (display.IsMinimized()) ++stretch->minimisedFrames;
            const Uint32 flags = SDL_GetWindowFlags(display.Window());
            if (flags & SDL_WINDOW_MINIMIZED) ++stretch->minimisedFlagFrames;
            if (flags & SDL_WINDOW_HIDDEN) ++stretch->hiddenFlagFrames;
        }
        switch (stage) {
        case Stage::Starting:
            if (IsWaitingForTouch()) {
                lines.push_back(fmt::format("steerable {:.2f} s after the start, by the wall clock, the window's "
                                            "opening and the start's waits included",
                                            SecondsSince(processStart)));
                begin(Stage::Title, "title");
            } else if (SecondsSince(stageStart) > 60)
                fail("the game never waited for the first touch");
            break;
        case Stage::Title:
            if (SecondsSince(stageStart) < seconds) break;
            begin(Stage::Play, {});
            isSteering = true;
            break;
        case Stage::Play:
            if (!stretch && IsInPlay())
                stretch =
                    Stretch{.name = "play", .start = Clock::now(), .startProcessor = bench::ProcessorMilliseconds()};
            if (!stretch && SecondsSince(stageStart) > 10) fail("the first touch did not start the run");
            if (stretch && (SecondsSince(stretch->start) >= seconds || !IsInPlay())) {
                isSteering = false;
                autopilot.Release();
                if (waysOut.empty()) {
                    begin(Stage::Done, {});
                    engine::FrameLoop::RequestQuit();
                } else
                    hide(0);
            }
            break;
        case Stage::Hiding:
            // The window manager takes a moment.
            if (display.IsMinimized())
                begin(Stage::Hidden, waysOut[way].hidden);
            else if (SecondsSince(stageStart) > 5)
                fail(fmt::format("the window was never reported minimised after {} (SDL's flags: 0x{:x})",
                                 waysOut[way].hide, SDL_GetWindowFlags(display.Window())));
            break;
        case Stage::Hidden:
            if (SecondsSince(stageStart) < seconds) break;
            if (!ActOnWindow(display.Window(), "windowmap")) fail("xdotool could not map the window again");
            begin(Stage::Shown, waysOut[way].shown);
            break;
        case Stage::Shown:
            if (SecondsSince(stageStart) < 3) break;
            if (stretch->drawn == 0) {
                fail(fmt::format("nothing was drawn after {}", waysOut[way].shown));
                break;
            }
            if (way + 1 < waysOut.size()) {
                hide(way + 1);
                break;
            }
            begin(Stage::Done, {});
            engine::FrameLoop::RequestQuit();
            break;
        case Stage::Done: break;
        }
    });

    app::RunWindowLoop(display, renderer, {.keepsRate = fixed.empty()});
    for (const std::string& line : lines) std::cout << line << '\n';
    if (hasDrawnHidden) std::cout << "failed: frames were drawn while the window was minimised or unmapped\n";
    return hasFailed || hasDrawnHidden ? 1 : 0;
}
