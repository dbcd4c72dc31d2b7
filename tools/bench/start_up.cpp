// How soon the game shows and answers: its first frame beside the floor program's, the time until a finger steers,
// and how long each designed level takes to load.
// Run: build/release/bin/bench_start_up [--timeline 20]
#include "content/levels/level_builder.h"
#include "content/levels/level_file.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "floor.h"
#include "framework/game/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/registry/singleton.h"
#include "playtest/child_process.h"
#include "playtest/driver.h"
#include "timing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

constexpr double FrameSeconds = 1.0 / 60;

bool IsSteerable(const engine::Json& state) {
    return state["game_state"] == "Init" && !state["loading"].get<bool>();
}

/// From before the window opens on a fresh data folder: the first drawn frame, then frames drawn one by one until
/// the game scene waits for the first touch. Two clocks: the driver's, whose every frame lasts 1/60 s of game time
/// whatever it costs; and a 60 Hz window's, as the game's window loop runs it, where each frame advances the game by
/// the real time since the last one began, at least 1/60 s. The second is the start as a player sees it.
std::string MeasureStart(const engine::Path& folder, bool isWindowClock, double timelineMilliseconds) {
    const auto opening = Clock::now();
    app::LaunchOptions options;
    options.dataFolder = folder;
    playtest::Driver driver(options);
    engine::Renderer* renderer = engine::Renderer::Current();
    if (!renderer) return "error: no display";
    renderer->SetDrawing(true);
    driver.Execute("step 1");
    glFinish();
    const double firstFrame = MillisecondsSince(opening);
    // A window's frame lasts its cost or 1/60 s, whichever is longer: the loop sleeps away the rest.
    double frameSeconds = firstFrame / 1000;
    double windowSeconds = frameSeconds;
    engine::Json state = driver.State();
    for (int frame = 0; frame < 60 * 60 && !IsSteerable(state); ++frame) {
        const auto start = Clock::now();
        if (isWindowClock)
            engine::FrameLoop::RunFrame(frameSeconds);
        else
            driver.Execute("step 1");
        glFinish();
        const double cost = MillisecondsSince(start);
        frameSeconds = std::max(cost / 1000, FrameSeconds);
        windowSeconds += frameSeconds;
        state = driver.State();
        if (timelineMilliseconds > 0 && cost >= timelineMilliseconds)
            std::cerr << fmt::format("frame {:4d} at {:.3f} game s, {:.3f} s: {:.1f} ms in {}\n", frame + 1,
                                     state["time"].get<double>(), windowSeconds, cost,
                                     state["scene"].get<std::string>());
    }
    if (!IsSteerable(state)) return "error: the game never waited for a touch";
    return fmt::format("{:.1f} {:.3f} {:.3f}", firstFrame, state["time"].get<double>(),
                       isWindowClock ? windowSeconds : MillisecondsSince(opening) / 1000);
}

/// Once the game waits for the first touch, loads every designed level in turn and gives the slowest and the sum, of
/// the load alone and with the frame that starts the level's components. Also how long reading and building the
/// slowest level's template from its file takes, which the game does once at start-up.
std::string MeasureLevelLoads(const engine::Path& folder) {
    app::LaunchOptions options;
    options.dataFolder = folder;
    playtest::Driver driver(options);
    for (int frame = 0; frame < 60 * 60 && !IsSteerable(driver.State()); frame += 10) driver.Execute("step 10");
    auto* game = framework::Singleton::Get<framework::GameManager>();
    if (!game || !game->levelManager) return "error: no level manager";
    framework::LevelManager& levels = *game->levelManager;
    double slowestLoad = 0, slowestWithFrame = 0, totalLoad = 0;
    const int count = static_cast<int>(levels.levelList.size());
    for (int index = 0; index < count; ++index) {
        const auto start = Clock::now();
        levels.LoadLevel(index);
        const double load = MillisecondsSince(start);
        engine::FrameLoop::RunFrame(FrameSeconds);
        const double withFrame = MillisecondsSince(start);
        slowestLoad = std::max(slowestLoad, load);
        slowestWithFrame = std::max(slowestWithFrame, withFrame);
        totalLoad += load;
    }
    double slowestBuild = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPath("levels"))) {
        const auto start = Clock::now();
        content::LevelFile level = content::ReadLevelFile(entry.path());
        content::Theme theme = content::ReadTheme(level.theme);
        const auto built = content::BuildLevelTemplate(std::move(level), std::move(theme));
        slowestBuild = std::max(slowestBuild, MillisecondsSince(start));
    }
    driver.Execute("quit");
    return fmt::format("{} {:.3f} {:.3f} {:.3f} {:.3f}", count, slowestLoad, slowestWithFrame, totalLoad / count,
                       slowestBuild);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Measures the game's start and its level loads.");
    engine::Path work = std::filesystem::temp_directory_path() / "tallyball_start_up";
    parser.add_option("--work", work, "Where the runs' data folders go");
    double timeline = 0;
    parser.add_option("--timeline", timeline,
                      "Prints to standard error each frame of the start that costs at least these milliseconds");
    CLI11_PARSE(parser, argc, argv);
    // As the tests run: no display server, Mesa's software rasteriser, no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::filesystem::remove_all(work);

    const std::string floor =
        playtest::InChild([] { return fmt::format("{:.1f}", bench::MeasureFloor(1).firstFrameMilliseconds); });
    const std::string start = playtest::InChild([&] { return MeasureStart(work / "start", false, 0); });
    const std::string window = playtest::InChild([&] { return MeasureStart(work / "window", true, timeline); });
    double firstFrame = 0, gameSeconds = 0, wallSeconds = 0, windowFirstFrame = 0, windowGameSeconds = 0,
           windowSeconds = 0;
    if (std::sscanf(start.c_str(), "%lf %lf %lf", &firstFrame, &gameSeconds, &wallSeconds) != 3 ||
        std::sscanf(window.c_str(), "%lf %lf %lf", &windowFirstFrame, &windowGameSeconds, &windowSeconds) != 3) {
        std::cout << start << '\n' << window << '\n';
        return 1;
    }
    const double floorFirst = std::atof(floor.c_str());
    std::cout << fmt::format("first frame: game {:.1f} ms, floor program {:.1f} ms ({:.2f}x)\n", firstFrame, floorFirst,
                             firstFrame / floorFirst);
    std::cout << fmt::format("steerable after {:.2f} game seconds of 1/60 s frames ({:.2f} s of drawn frames here); "
                             "with a 60 Hz window's clock after {:.2f} game seconds, {:.2f} s from before the window "
                             "opens\n",
                             gameSeconds, wallSeconds, windowGameSeconds, windowSeconds);

    const std::string loads = playtest::InChild([&] { return MeasureLevelLoads(work / "loads"); });
    int count = 0;
    double slowestLoad = 0, slowestWithFrame = 0, meanLoad = 0, slowestBuild = 0;
    if (std::sscanf(loads.c_str(), "%d %lf %lf %lf %lf", &count, &slowestLoad, &slowestWithFrame, &meanLoad,
                    &slowestBuild) != 5) {
        std::cout << loads << '\n';
        return 1;
    }
    std::cout << fmt::format("level load over {} levels: slowest {:.2f} ms, mean {:.2f} ms, slowest with the frame "
                             "that starts it {:.2f} ms; a level file read and built into its template: slowest {:.2f} "
                             "ms\n",
                             count, slowestLoad, meanLoad, slowestWithFrame, slowestBuild);
    return 0;
}
