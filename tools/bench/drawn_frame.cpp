// What a drawn frame of the real game costs beside the floor: a clear, two shaded full-screen passes and a swap at
// the game's size and multisampling, measured in the same run. Also plays the level once without drawing, for how
// much faster than real time the game's logic runs.
// Run: build/release/bin/bench_drawn_frame [--level 16] [--floor-frames 600] [--bonus-only | --undrawn-only]
// [--variant both|default|v1_bonus_type_switch] [--longer 4] [--seconds 90] [--remote KEY=VALUE]...
// [--smoothing samples|filter]: with the filter, the game draws one sample a pixel and filters its edges, and the
// floor draws one sample a pixel too.
#include "engine/render/display.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "floor.h"
#include "framework/state/game_state.h"
#include "longer_level.h"
#include "memory.h"
#include "playtest/child_process.h"
#include "playtest/level_run.h"
#include "timing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

/// A frame's milliseconds and draw calls, the shadow pass's included; and the most draw calls of the shadow pass and of
/// the interface.
struct Samples {
    // The three vectors grow together in `Add`, so one index means the same frame in each.
    std::vector<double> milliseconds;
    std::vector<double> processorMilliseconds;
    std::vector<int> drawCalls;
    int mostShadowCalls = 0;
    int mostInterfaceCalls = 0;

    double Quantile(double q) const { return bench::Quantile(milliseconds, q); }
    // The test for empty is needed: `std::ranges::max` must not be given an empty range.
    int MostDrawCalls() const { return drawCalls.empty() ? 0 : std::ranges::max(drawCalls); }
    // `stats` is null for a frame that was not drawn: its times still count, its draw calls are
    // recorded as 0 and the maxima stay as they are.
    void Add(double frameMilliseconds, double frameProcessorMilliseconds, const engine::Renderer::Stats* stats) {
        milliseconds.push_back(frameMilliseconds);
        processorMilliseconds.push_back(frameProcessorMilliseconds);
        drawCalls.push_back(stats ? stats->drawCalls + stats->shadowDrawCalls : 0);
        if (!stats) return;
        mostShadowCalls = std::max(mostShadowCalls, stats->shadowDrawCalls);
        mostInterfaceCalls = std::max(mostInterfaceCalls, stats->interfaceDrawCalls);
    }
    // Seven fields parted by spaces: frames, median, 99th percentile, median processor time, most
    // draw calls, most shadow calls, most interface calls. The `sscanf` in `main` reads them in
    // this order, once for the road and once for the bonus stage, so both places change together.
    std::string Summary() const {
        return fmt::format("{} {:.3f} {:.3f} {:.3f} {} {} {}", milliseconds.size(), Quantile(0.5), Quantile(0.99),
                           bench::Quantile(processorMilliseconds, 0.5), MostDrawCalls(), mostShadowCalls,
                           mostInterfaceCalls);
    }
    // The start value is 0.0 and not 0, as `std::accumulate` sums in the type of its start value
    // and would cut each step to a whole number.
    double Total() const { return std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0); }
};

/// What `MeasureLevel` reports.
struct Measured {
    // Room for 15 characters and the terminating zero, matching the `%15s` that fills it.
    char outcome[16] = {};
    int roadFrames = 0, roadCalls = 0, roadShadowCalls = 0, roadInterfaceCalls = 0;
    int bonusFrames = 0, bonusCalls = 0, bonusShadowCalls = 0, bonusInterfaceCalls = 0;
    double roadMedian = 0, roadP99 = 0, roadProcessor = 0, bonusMedian = 0, bonusP99 = 0, bonusProcessor = 0;
    double peak = 0, totalMilliseconds = 0;
};

/// When the renderer draws during a measured run.
enum class Drawing { Always, InTheBonusStage, Never };

/// Plays the level and times each frame from its input step to the end of its drawing step (the swap and a glFinish
/// included when it draws), apart for the road and the bonus stage. The driver's own work between frames is left out.
std::string MeasureLevel(playtest::LevelRun run, const engine::Path& folder, Drawing drawing,
                         engine::EdgeSmoothing smoothing) {
    // These locals are captured by reference in the callbacks below, so they have to outlive the
    // whole of `PlayLevel`.
    Samples road;
    Samples bonus;
    Clock::time_point start;
    double startProcessor = 0;
    engine::Connection frameStart;
    engine::Connection frameEnd;
    // Ends a frame's measurement, as a subscriber of the drawing phase. The times are read before
    // the game state is looked up, so that sorting and storing the sample is not counted in it.
    const auto timeFrame = [&] {
        const bool isDrawing = engine::Renderer::Current() && engine::Renderer::Current()->IsDrawing();
        // Waits for the graphics work this frame queued; without it the cost would show up in a
        // later frame or not at all.
        if (isDrawing) glFinish();
        const double milliseconds = MillisecondsSince(start);
        const double processor = bench::ProcessorMilliseconds() - startProcessor;
        const auto* state = framework::GameStateHandler::Instance();
        if (!state) return;
        // Frames in any other state, such as before the run begins, belong to neither set and are
        // dropped.
        Samples* samples = state->CurrentState() == framework::GameState::InGame  ? &road
                           : state->CurrentState() == framework::GameState::Bonus ? &bonus
                                                                                  : nullptr;
        // When drawing is being measured, an undrawn frame would pull the median down, so it is
        // left out. With `InTheBonusStage` the road therefore stays empty; with `Never` the frames
        // of both stages are kept.
        if (!samples || (drawing != Drawing::Never && !isDrawing)) return;
        samples->Add(milliseconds, processor, isDrawing ? &engine::Renderer::Current()->LastFrame() : nullptr);
    };
    // The display opens with it, as the game's window opens with the filter, so that the peak memory is the game's.
    run.smoothing = smoothing;
    // Switches the renderer on or off for the coming frames and keeps the two timing callbacks
    // connected. The first call connects both; later calls return early unless drawing has just
    // begun.
    run.onFrame = [&](const engine::Json& state) {
        engine::Renderer* renderer = engine::Renderer::Current();
        // Read before `SetDrawing`, since only the change from off to on calls for joining the
        // drawing phase again.
        const bool wasDrawing = renderer && renderer->IsDrawing();
        if (drawing != Drawing::Never && renderer)
            renderer->SetDrawing(drawing == Drawing::Always || state["game_state"] == "Bonus");
        const bool hasStartedDrawing = renderer && renderer->IsDrawing() && !wasDrawing;
        if (frameStart.IsConnected() && !hasStartedDrawing) return;
        // Connected just once. The start times are overwritten at each input step, so whatever
        // happens between one frame's drawing step and the next input step is not measured.
        if (!frameStart.IsConnected())
            frameStart = engine::FrameLoop::On(engine::Phase::Input).Subscribe(engine::Lifetime::Process(), [&] {
                start = Clock::now();
                startProcessor = bench::ProcessorMilliseconds();
            });
        // Joined again after the renderer's whenever it starts drawing, so that the drawing step has run.
        frameEnd.Disconnect();
        frameEnd = engine::FrameLoop::On(engine::Phase::Draw).Subscribe(engine::Lifetime::Process(), timeFrame);
    };
    const auto result = playtest::PlayLevel(run, folder);
    // One outcome name, seven fields for the road, seven for the bonus stage, the peak memory and
    // the total time: the 17 values `main` insists on. The outcome's name must have no spaces and
    // at most 15 characters to be read back whole.
    return fmt::format("{} {} {} {:.1f} {:.3f}", playtest::OutcomeName(result.outcome), road.Summary(), bonus.Summary(),
                       bench::PeakResidentMiB(), road.Total() + bonus.Total());
}

}  // namespace

// Measures the floor first, then the drawn variants, then the undrawn run. Each is measured inside
// `playtest::InChild` and comes back as one line of text, which is parsed here and printed beside
// the floor's numbers.
int main(int argc, char** argv) {
    CLI::App parser("Measures the game's drawn frame against the floor of the same display.");
    // Serves as the pattern for all the runs: the options fill it in once and each drawn variant
    // starts from a copy.
    playtest::LevelRun run;
    run.level = 16;
    int floorFrames = 600;
    engine::Path work = std::filesystem::temp_directory_path() / "tallyball_bench";
    parser.add_option("--level", run.level, "The level to play (the busiest by default)");
    parser.add_option("--floor-frames", floorFrames, "Frames of the floor program");
    parser.add_option("--seconds", run.mostSeconds,
                      "Game seconds of play after which each run stops, for a quick look");
    parser.add_option("--work", work, "Where the runs' data folders go");
    bool isBonusOnly = false;
    parser.add_flag("--bonus-only", isBonusOnly, "Draw and report the bonus stage only, and skip the run undrawn");
    std::string variants = "both";
    parser.add_option("--variant", variants, "The bonus variants to draw")
        ->check(CLI::IsMember({"both", "default", "v1_bonus_type_switch"}));
    bool isUndrawnOnly = false;
    parser.add_flag("--undrawn-only", isUndrawnOnly, "Only the run without drawing");
    std::vector<std::string> remote;
    parser.add_option("--remote", remote, "KEY=VALUE put into the remote configuration, for every run");
    int longer = 1;
    parser.add_option("--longer", longer, "Play the level this many times as long, laid out again after its end")
        ->check(CLI::Range(1, 20));
    std::string smoothingName = "samples";
    parser.add_option("--smoothing", smoothingName, "How edges are smoothed: 4x samples, or one and the edge filter")
        ->check(CLI::IsMember({"samples", "filter"}));
    CLI11_PARSE(parser, argc, argv);
    // The parser has already refused other names, so whatever is not "filter" is "samples".
    const engine::EdgeSmoothing smoothing =
        smoothingName == "filter" ? engine::EdgeSmoothing::Filter : engine::EdgeSmoothing::Samples;
    // This branch never goes on to measure: it either becomes the copied program or ends with an
    // error.
    if (longer > 1) {
        // A copy of this program, with the longer level among its assets, measures in its place.
        const engine::Path copy =
            bench::CopyWithLongerLevel(work.parent_path() / "tallyball_bench_longer", run.level, longer);
        std::vector<std::string> arguments{copy.string()};
        // Passes the arguments on without `--longer`, in both its spellings, or the copy would
        // make a longer copy of itself in turn. `--level 16 --longer 4 --seconds 90` becomes
        // `--level 16 --seconds 90`: the name is dropped and the extra `++i` skips its value.
        // `--longer=4` is a single argument and needs no skip.
        for (int i = 1; i < argc; ++i) {
            const std::string_view argument = argv[i];
            if (argument == "--longer")
                ++i;
            else if (!argument.starts_with("--longer="))
                arguments.emplace_back(argument);
        }
        // `execv` wants a list of pointers ended by a null. They point into the strings of
        // `arguments`, which must not be changed from here on.
        std::vector<char*> pointers;
        pointers.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // Flushed by hand, because `execv` replaces the process without writing out what the
        // stream still buffers.
        std::cout << fmt::format("level {} laid out {} times over, measured by {}\n", run.level, longer, copy.string())
                  << std::flush;
        // Returns only when it fails, so the lines after it are the error path.
        execv(copy.c_str(), pointers.data());
        std::cerr << "bench_drawn_frame: cannot run " << copy << '\n';
        return 1;
    }
    // Splits at the first equals sign, so a value may contain more of them: `a=b=c` gives the key
    // `a` and the value `b=c`. A pair without one ends the program before anything is measured.
    for (const std::string& pair : remote) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos) {
            std::cerr << "bench_drawn_frame: --remote expects KEY=VALUE\n";
            return 2;
        }
        run.remoteValues.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    // As the tests run: no display server, Mesa's software rasteriser, no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The final 0, here and in the line above, keeps a value already in the environment, so a
    // caller can choose another driver.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // Deletes everything under the `--work` folder, so that the runs start without data from
    // earlier ones; the option must name a folder that can be lost.
    std::filesystem::remove_all(work);

    // Uses the game's own number of samples a pixel, 1 with the filter and 4 without, so that the
    // ratios compare like with like. The renderer's name goes last because it may contain spaces.
    const std::string floor = playtest::InChild([&] {
        const bench::Floor floor = bench::MeasureFloor(floorFrames, smoothing == engine::EdgeSmoothing::Filter ? 1 : 4);
        return fmt::format("{:.3f} {:.3f} {:.3f} {:.1f} {}", bench::Quantile(floor.frameMilliseconds, 0.5),
                           bench::Quantile(floor.frameMilliseconds, 0.99),
                           bench::Quantile(floor.frameProcessorMilliseconds, 0.5), bench::PeakResidentMiB(),
                           floor.renderer);
    });
    std::cout << fmt::format("floor (clear, two shaded full-screen passes, swap; median ms, p99 ms, median processor "
                             "ms, peak resident MiB, renderer): {}\n",
                             floor);
    double floorMedian = 0, floorP99 = 0, floorProcessor = 0, floorPeak = 0;
    // Takes the four leading numbers and leaves the renderer's name unread.
    std::sscanf(floor.c_str(), "%lf %lf %lf %lf", &floorMedian, &floorP99, &floorProcessor, &floorPeak);
    // Sets the medians against the floor, but the 99th percentile against the stage's own median,
    // to show how uneven its frames are. With a floor of 2 ms, a median of 6 and a 99th percentile
    // of 9 print as 3.00x floor and 1.50x median. A stage without a median prints 0 for the latter
    // instead of dividing by zero.
    const auto report = [&](std::string_view name, int frames, double median, double p99, double processor,
                            int drawCalls, int shadowCalls, int interfaceCalls) {
        std::cout << fmt::format("{:<28} frames {:>5}  median {:7.3f} ms ({:.2f}x floor)  p99 {:7.3f} ms ({:.2f}x "
                                 "median)  processor {:.1f} ms ({:.2f}x floor)  most draw calls {} (of them at most "
                                 "{} for shadows, {} for the interface)\n",
                                 name, frames, median, median / floorMedian, p99, median > 0 ? p99 / median : 0,
                                 processor, processor / floorProcessor, drawCalls, shadowCalls, interfaceCalls);
    };
    // Runs one variant in a child, with a data folder of its own under `work`. If the line that
    // comes back does not give all 17 values, the line itself becomes the exception's message.
    const auto measure = [&](const playtest::LevelRun& variant, const std::string& folder, Drawing drawing) {
        Measured measured;
        const std::string line =
            playtest::InChild([&] { return MeasureLevel(variant, work / folder, drawing, smoothing); });
        if (std::sscanf(line.c_str(), "%15s %d %lf %lf %lf %d %d %d %d %lf %lf %lf %d %d %d %lf %lf", measured.outcome,
                        &measured.roadFrames, &measured.roadMedian, &measured.roadP99, &measured.roadProcessor,
                        &measured.roadCalls, &measured.roadShadowCalls, &measured.roadInterfaceCalls,
                        &measured.bonusFrames, &measured.bonusMedian, &measured.bonusP99, &measured.bonusProcessor,
                        &measured.bonusCalls, &measured.bonusShadowCalls, &measured.bonusInterfaceCalls, &measured.peak,
                        &measured.totalMilliseconds) != 17)
            throw std::runtime_error(line);
        return measured;
    };
    for (const bool isSwitched : {false, true}) {
        if (isUndrawnOnly) break;
        const std::string variantName = isSwitched ? "v1_bonus_type_switch" : "default";
        if (variants != "both" && variants != variantName) continue;
        // A copy, so that the switch added for the second variant does not reach the undrawn run,
        // which uses `run` itself.
        playtest::LevelRun variant = run;
        if (isSwitched) variant.remoteValues.emplace_back("v1_bonus_type_switch", "true");
        const Measured measured =
            measure(variant, "drawn_" + variantName, isBonusOnly ? Drawing::InTheBonusStage : Drawing::Always);
        std::cout << fmt::format(
            "level {} ({} bonus variant): {}, peak resident {:.1f} MiB ({:+.1f} MiB over the floor)\n", run.level,
            variantName, measured.outcome, measured.peak, measured.peak - floorPeak);
        // With the bonus stage alone drawn, no road frame was sampled and there is nothing to
        // report.
        if (!isBonusOnly)
            report(fmt::format("  road ({})", variantName), measured.roadFrames, measured.roadMedian, measured.roadP99,
                   measured.roadProcessor, measured.roadCalls, measured.roadShadowCalls, measured.roadInterfaceCalls);
        report(fmt::format("  bonus stage ({})", variantName), measured.bonusFrames, measured.bonusMedian,
               measured.bonusP99, measured.bonusProcessor, measured.bonusCalls, measured.bonusShadowCalls,
               measured.bonusInterfaceCalls);
    }
    // The undrawn run follows only when both variants were asked for and the road was drawn too.
    if (isBonusOnly || variants != "both") return 0;
    const Measured undrawn = measure(run, "undrawn", Drawing::Never);
    // Counts the same road and bonus frames that the total time was summed over, so the two can be
    // divided. At 60 frames a second, 5400 frames are 90 game seconds; done in 1800 ms, that is
    // 50x real time.
    const double gameSeconds = (undrawn.roadFrames + undrawn.bonusFrames) / static_cast<double>(run.framesPerSecond);
    std::cout << fmt::format("level {} without drawing: {}, {:.1f} game seconds of frames in {:.3f} s, {:.0f}x real "
                             "time\n",
                             run.level, undrawn.outcome, gameSeconds, undrawn.totalMilliseconds / 1000,
                             gameSeconds * 1000 / undrawn.totalMilliseconds);
    return 0;
}
