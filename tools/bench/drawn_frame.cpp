// What a drawn frame of the real game costs beside the floor: a clear, two shaded full-screen passes and a swap at
// the game's size and multisampling, measured in the same run. Also plays the level once without drawing, for how
// much faster than real time the game's logic runs.
// Run: build/release/bin/bench_drawn_frame [--level 16] [--floor-frames 600] [--remote KEY=VALUE]...
#include "child_process.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "floor.h"
#include "framework/state/game_state.h"
#include "memory.h"
#include "playtest/level_run.h"
#include "timing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

/// A frame's milliseconds and draw calls.
struct Samples {
    std::vector<double> milliseconds;
    std::vector<int> drawCalls;

    double Quantile(double q) const { return bench::Quantile(milliseconds, q); }
    int MostDrawCalls() const { return drawCalls.empty() ? 0 : std::ranges::max(drawCalls); }
};

/// Plays the level with drawing on and times each frame from its input step to the end of its drawing step, the swap
/// and a glFinish included, apart for the road and the bonus stage.
std::string MeasureDrawnLevel(playtest::LevelRun run, const engine::Path& folder) {
    Samples road;
    Samples bonus;
    Clock::time_point start;
    bool isMeasuring = false;
    run.onFrame = [&](const engine::Json&) {
        engine::Renderer* renderer = engine::Renderer::Current();
        if (isMeasuring || !renderer) return;
        isMeasuring = true;
        renderer->SetDrawing(true);
        // Joined after the renderer's, so the drawing step has run.
        engine::FrameLoop::On(engine::Phase::Input).Subscribe(engine::Lifetime::Process(), [&] {
            start = Clock::now();
        });
        engine::FrameLoop::On(engine::Phase::Draw).Subscribe(engine::Lifetime::Process(), [&] {
            glFinish();
            const double milliseconds = MillisecondsSince(start);
            const auto* state = framework::GameStateHandler::Instance();
            if (!state) return;
            Samples* samples = state->CurrentState() == framework::GameState::InGame  ? &road
                               : state->CurrentState() == framework::GameState::Bonus ? &bonus
                                                                                      : nullptr;
            if (!samples) return;
            samples->milliseconds.push_back(milliseconds);
            samples->drawCalls.push_back(engine::Renderer::Current()->LastFrame().drawCalls);
        });
    };
    const auto result = playtest::PlayLevel(run, folder);
    return fmt::format("{} {} {:.3f} {:.3f} {} {} {:.3f} {:.3f} {} {:.1f}", playtest::OutcomeName(result.outcome),
                       road.milliseconds.size(), road.Quantile(0.5), road.Quantile(0.99), road.MostDrawCalls(),
                       bonus.milliseconds.size(), bonus.Quantile(0.5), bonus.Quantile(0.99), bonus.MostDrawCalls(),
                       bench::PeakResidentMiB());
}

/// Plays the level without drawing: game seconds of play over the wall-clock seconds they took, from the first touch
/// to the end of the level.
std::string MeasureUndrawnLevel(playtest::LevelRun run, const engine::Path& folder) {
    std::optional<Clock::time_point> start;
    double wallSeconds = 0;
    run.onFrame = [&](const engine::Json&) {
        if (!start) start = Clock::now();
        wallSeconds = MillisecondsSince(*start) / 1000;
    };
    const auto result = playtest::PlayLevel(run, folder);
    return fmt::format("{} {:.1f} {:.3f}", playtest::OutcomeName(result.outcome), result.seconds, wallSeconds);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Measures the game's drawn frame against the floor of the same display.");
    playtest::LevelRun run;
    run.level = 16;
    int floorFrames = 600;
    engine::Path work = std::filesystem::temp_directory_path() / "tallyball_bench";
    parser.add_option("--level", run.level, "The level to play (the busiest by default)");
    parser.add_option("--floor-frames", floorFrames, "Frames of the floor program");
    parser.add_option("--work", work, "Where the runs' data folders go");
    std::vector<std::string> remote;
    parser.add_option("--remote", remote, "KEY=VALUE put into the remote configuration, for every run");
    CLI11_PARSE(parser, argc, argv);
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
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::filesystem::remove_all(work);

    const std::string floor = bench::InChild([&] {
        const bench::Floor floor = bench::MeasureFloor(floorFrames);
        return fmt::format("{:.3f} {:.3f} {:.1f} {}", bench::Quantile(floor.frameMilliseconds, 0.5),
                           bench::Quantile(floor.frameMilliseconds, 0.99), bench::PeakResidentMiB(), floor.renderer);
    });
    std::cout << fmt::format(
        "floor (clear, two shaded full-screen passes, swap; median ms, p99 ms, peak resident MiB, renderer): {}\n",
        floor);
    double floorMedian = 0, floorP99 = 0, floorPeak = 0;
    std::sscanf(floor.c_str(), "%lf %lf %lf", &floorMedian, &floorP99, &floorPeak);
    const auto report = [&](std::string_view name, int frames, double median, double p99, int drawCalls) {
        std::cout << fmt::format("{:<28} frames {:>5}  median {:7.3f} ms ({:.2f}x floor)  p99 {:7.3f} ms ({:.2f}x "
                                 "median)  most draw calls {}\n",
                                 name, frames, median, median / floorMedian, p99, median > 0 ? p99 / median : 0,
                                 drawCalls);
    };
    for (const bool isSwitched : {false, true}) {
        playtest::LevelRun variant = run;
        if (isSwitched) variant.remoteValues.emplace_back("v1_bonus_type_switch", "true");
        const std::string line = bench::InChild(
            [&] { return MeasureDrawnLevel(variant, work / fmt::format("drawn_{}", isSwitched ? "b" : "a")); });
        char outcome[16] = {};
        int roadFrames = 0, bonusFrames = 0, roadCalls = 0, bonusCalls = 0;
        double roadMedian = 0, roadP99 = 0, bonusMedian = 0, bonusP99 = 0, peak = 0;
        if (std::sscanf(line.c_str(), "%15s %d %lf %lf %d %d %lf %lf %d %lf", outcome, &roadFrames, &roadMedian,
                        &roadP99, &roadCalls, &bonusFrames, &bonusMedian, &bonusP99, &bonusCalls, &peak) != 10) {
            std::cout << line << '\n';
            return 1;
        }
        const std::string variantName = isSwitched ? "v1_bonus_type_switch" : "default";
        std::cout << fmt::format(
            "level {} ({} bonus variant): {}, peak resident {:.1f} MiB ({:+.1f} MiB over the floor)\n", run.level,
            variantName, outcome, peak, peak - floorPeak);
        report(fmt::format("  road ({})", variantName), roadFrames, roadMedian, roadP99, roadCalls);
        report(fmt::format("  bonus stage ({})", variantName), bonusFrames, bonusMedian, bonusP99, bonusCalls);
    }
    const std::string undrawn = bench::InChild([&] { return MeasureUndrawnLevel(run, work / "undrawn"); });
    char outcome[16] = {};
    double gameSeconds = 0, wallSeconds = 0;
    if (std::sscanf(undrawn.c_str(), "%15s %lf %lf", outcome, &gameSeconds, &wallSeconds) != 3) {
        std::cout << undrawn << '\n';
        return 1;
    }
    std::cout << fmt::format("level {} without drawing: {}, {:.1f} game seconds in {:.2f} s, {:.0f}x real time\n",
                             run.level, outcome, gameSeconds, wallSeconds, gameSeconds / wallSeconds);
    return 0;
}
