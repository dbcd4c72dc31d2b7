// Plays many levels one after another in one process, as a long session does, and compares the live objects and the
// heap at each level's start with those at the first start of the same level template.
// Run: build/release/bin/bench_many_levels [--levels 200] [--draw-every 120]
#include "engine/render/renderer.h"
#include "memory.h"
#include "playtest/driver.h"
#include "timing.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <utility>

namespace {

using bench::Clock;
using bench::MillisecondsSince;

constexpr double MiB = 1024.0 * 1024.0;
/// Frames of one level after which the session counts as stuck.
constexpr int MostFramesPerLevel = 60 * 120;

/// The bytes malloc has handed out and not yet been given back, in MiB.
double HeapInUseMiB() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / MiB;
}

bool HasButton(const engine::Json& state, std::string_view name) {
    for (const engine::Json& button : state["buttons"])
        if (button["name"] == name) return true;
    return false;
}

/// What a level's start looked like.
struct Visit {
    int objects = 0;
    double heap = 0;
};

/// A level template: its place in the designed list or in the random one.
using Template = std::pair<bool, int>;

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays many levels in one process and compares each start with the first of its template.");
    int levels = 200;
    int drawEvery = 120;
    engine::Path work = std::filesystem::temp_directory_path() / "tallyball_many_levels";
    parser.add_option("--levels", levels, "Level starts to reach");
    parser.add_option("--draw-every", drawEvery,
                      "Draw one frame in this many, so that drawing's own memory counts "
                      "too; 0 draws none");
    parser.add_option("--work", work, "The data folder");
    CLI11_PARSE(parser, argc, argv);
    // As the tests run: no display server, Mesa's software rasteriser, no sound device.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    std::filesystem::remove_all(work);

    const auto start = Clock::now();
    app::LaunchOptions options;
    options.dataFolder = work;
    playtest::Driver driver(options);
    engine::Renderer* renderer = engine::Renderer::Current();
    std::map<Template, Visit> firstVisits;
    double mostObjectsOver = 0, mostHeapOver = 0, leastHeapOver = 0;
    int started = 0, revisits = 0, frame = 0, framesThisLevel = 0, errors = 0;
    engine::Json state = driver.State();
    while (started < levels && framesThisLevel < MostFramesPerLevel) {
        // Whatever ends the run, the next press carries on; the autopilot plays each run.
        for (const char* button : {"accept", "ad_skip", "ad_close", "popup_close", "skip"})
            if (HasButton(state, button)) driver.Execute(fmt::format("tap {}", button));
        const bool isDead = state["ball"].is_object() && state["ball"]["dead"].get<bool>();
        if (isDead && HasButton(state, "restart")) driver.Execute("tap restart");
        driver.Execute("step 1");
        ++frame;
        ++framesThisLevel;
        if (renderer && drawEvery > 0 && frame % drawEvery == 0) renderer->DrawFrame();
        state = driver.State();
        errors = state["errors"].get<int>();
        if (state["game_state"] != "Init" || state["loading"].get<bool>() || !state["level_index"].is_number())
            continue;
        const Template at{state["random_list"].get<bool>(), state["level_index"].get<int>()};
        const int level = state["level"].get<int>();
        if (level == started) continue;
        driver.Execute("auto on");
        started = level;
        framesThisLevel = 0;
        const Visit visit{state["objects"].get<int>(), HeapInUseMiB()};
        const auto [first, isNew] = firstVisits.try_emplace(at, visit);
        if (isNew) continue;
        ++revisits;
        mostObjectsOver = std::max(mostObjectsOver, static_cast<double>(visit.objects - first->second.objects));
        mostHeapOver = std::max(mostHeapOver, visit.heap - first->second.heap);
        leastHeapOver = std::min(leastHeapOver, visit.heap - first->second.heap);
        if (level % 25 == 0)
            std::cout << fmt::format("level {:>3} ({} {:>2}): {} objects ({:+d}), heap {:.1f} MiB ({:+.2f} MiB)\n",
                                     level, at.first ? "random" : "designed", at.second, visit.objects,
                                     visit.objects - first->second.objects, visit.heap,
                                     visit.heap - first->second.heap);
    }
    driver.Execute("quit");
    std::cout << fmt::format("{} levels started ({} templates, {} revisits) in {:.1f} s, {} errors; at a revisit the "
                             "live objects were at most {:+.0f} and the heap between {:+.2f} and {:+.2f} MiB of the "
                             "template's first visit; peak resident {:.1f} MiB\n",
                             started, firstVisits.size(), revisits, MillisecondsSince(start) / 1000, errors,
                             mostObjectsOver, leastHeapOver, mostHeapOver, bench::PeakResidentMiB());
    return started >= levels ? 0 : 1;
}
