// One moment of the real game drawn over and over: the same pixels every time, so that two shaders or two builds can
// be compared on a busy machine, where whole runs differ more between themselves than the change does. Interleave the
// runs of the two (A, B, A, B …) and compare their medians. Also writes the frame as a PNG, and compares two PNGs.
// Also counts the surfaces' fragments for each pixel, with and without the depth test.
// Run: build/release/bin/bench_still_frame [--level 16] [--stage road|bonus] [--after 240] [--frames 60] [--shot FILE]
//      [--size 540x960] [--smoothing samples|filter] [--depth-pass] [--fragments]
//      build/release/bin/bench_still_frame --compare A.png B.png
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "playtest/level_run.h"
#include "timing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

/// How far apart two pictures of the same size are, by their colour channels in levels of 255.
int Compare(const engine::Path& first, const engine::Path& second) {
    const engine::Image a = engine::LoadImage(first);
    const engine::Image b = engine::LoadImage(second);
    if (a.width != b.width || a.height != b.height) {
        std::cerr << "bench_still_frame: the pictures differ in size\n";
        return 2;
    }
    double sum = 0;
    int most = 0, overTwo = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const int difference = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
        sum += difference;
        most = std::max(most, difference);
        overTwo += difference > 2 ? 1 : 0;
    }
    std::cout << fmt::format("mean difference {:.3f} levels, most {}, channels more than 2 apart {} of {}\n",
                             sum / static_cast<double>(a.pixels.size()), most, overTwo, a.pixels.size());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Draws one moment of the real game over and over and gives a frame's median cost.");
    playtest::LevelRun run;
    run.level = 16;
    std::string stage = "road";
    int after = 240;
    int frames = 60;
    engine::Path shot;
    std::vector<engine::Path> compared;
    parser.add_option("--level", run.level, "The level to play");
    parser.add_option("--stage", stage, "Where the moment lies")->check(CLI::IsMember({"road", "bonus"}));
    parser.add_option("--after", after, "Frames of that stage played by the autopilot before the moment");
    parser.add_option("--frames", frames, "Times the moment is drawn");
    parser.add_option("--shot", shot, "Also writes the moment to this PNG");
    parser.add_option("--compare", compared, "Compares two PNGs instead")->expected(2);
    std::string size = "540x960";
    parser.add_option("--size", size, "The window's size in pixels");
    std::string smoothing = "samples";
    parser.add_option("--smoothing", smoothing, "How edges are smoothed: 4x samples, or one and the edge filter")
        ->check(CLI::IsMember({"samples", "filter"}));
    bool hasDepthPass = false;
    parser.add_flag("--depth-pass", hasDepthPass, "Draw with a depth pass before the lit one");
    bool isFogLit = false;
    parser.add_flag("--fog-lit", isFogLit, "Light what lies wholly past the fog's end too");
    bool isCountingFragments = false;
    parser.add_flag("--fragments", isCountingFragments,
                    "Also count the surfaces' fragments for each pixel: those that pass the depth test, and all");
    CLI11_PARSE(parser, argc, argv);
    if (std::sscanf(size.c_str(), "%dx%d", &run.width, &run.height) != 2) {
        std::cerr << "bench_still_frame: --size expects WIDTHxHEIGHT\n";
        return 2;
    }
    if (!compared.empty()) return Compare(compared[0], compared[1]);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const engine::Path folder = std::filesystem::temp_directory_path() / "tallyball_bench_still";
    std::filesystem::remove_all(folder);

    // The display opens with the smoothing measured, as the game's window opens with the filter: the peak memory is
    // then the picture's alone.
    run.smoothing = smoothing == "filter" ? engine::EdgeSmoothing::Filter : engine::EdgeSmoothing::Samples;
    const std::string wanted = stage == "road" ? "InGame" : "Bonus";
    int stageFrames = 0;
    std::string result;
    run.onFrame = [&](const engine::Json& state) {
        if (!result.empty() || state["game_state"] != wanted || ++stageFrames < after) return;
        engine::Renderer* renderer = engine::Renderer::Current();
        if (!renderer) {
            result = "error: no display";
            return;
        }
        renderer->SetDepthPass(hasDepthPass);
        renderer->SetFogShortcut(!isFogLit);
        std::string fragments;
        if (isCountingFragments)
            fragments =
                fmt::format("; surface fragments a pixel {:.2f} shaded past the depth test, {:.2f} drawn",
                            renderer->MeasureFragmentsPerPixel(true), renderer->MeasureFragmentsPerPixel(false));
        // The first draws make the programs' variants that the moment needs.
        for (int i = 0; i < 3; ++i) renderer->DrawFrame();
        glFinish();
        std::vector<double> milliseconds;
        std::vector<double> processorMilliseconds;
        for (int i = 0; i < frames; ++i) {
            const auto start = bench::Clock::now();
            const double startProcessor = bench::ProcessorMilliseconds();
            renderer->DrawFrame();
            glFinish();
            milliseconds.push_back(bench::MillisecondsSince(start));
            processorMilliseconds.push_back(bench::ProcessorMilliseconds() - startProcessor);
        }
        if (!shot.empty()) renderer->GetDisplay().SaveFrame(shot);
        const engine::Renderer::Stats& drawn = renderer->LastFrame();
        result = fmt::format(
            "level {} {}, frame {} of it, {} {}, depth pass {}, drawn {} times: median {:.2f} ms, "
            "processor {:.2f} ms; {} draw calls, {} for shadows, {} for depth, {} triangles ({} in the fog's "
            "colour alone){}",
            run.level, stage, after, size, smoothing, renderer->HasDepthPass() ? "on" : "off", frames,
            bench::Quantile(milliseconds, 0.5), bench::Quantile(processorMilliseconds, 0.5), drawn.drawCalls,
            drawn.shadowDrawCalls, drawn.depthDrawCalls, drawn.triangles, drawn.foggedTriangles, fragments);
    };
    run.mostSeconds = 60;
    playtest::PlayLevel(run, folder);
    if (result.empty()) {
        std::cerr << fmt::format("bench_still_frame: the level never reached frame {} of its {}\n", after, stage);
        return 1;
    }
    std::cout << result << '\n';
    return result.starts_with("error") ? 1 : 0;
}
