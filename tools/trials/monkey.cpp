// Lets a monkey loose on the real game, seed after seed, each in a process of its own on a fresh data folder, and
// sums what they found. Built in the asan preset, every seed runs under AddressSanitizer and UBSan.
//
//   monkey --frames 1000000 --seeds 100 --jobs 3 --work /tmp/monkey
//
// The exit code is the number of seeds that found a fault (0: the game held). Each seed's log is kept in its folder.
#include "playtest/monkey.h"
#include "app/launch_options.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "playtest/driver.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Json;
using engine::Path;

/// The screen sizes the seeds take in turn: a phone, a tall phone and a tablet.
constexpr std::pair<int, int> Sizes[] = {{540, 960}, {540, 1260}, {768, 1024}};

Json ToJson(const playtest::Monkey::Report& report) {
    return {{"frames", report.frames},
            {"screens_seen", report.screensSeen},
            {"screens_left", report.screensLeft},
            {"taps", report.taps},
            {"drags", report.drags},
            {"focus_changes", report.focusChanges},
            {"ads_watched", report.adsWatched},
            {"ads_skipped", report.adsSkipped},
            {"unfilled_spells", report.unfilledSpells},
            {"levels_ended", report.levelsEnded},
            {"coins_spent", report.coinsSpent},
            {"fault", report.fault}};
}

/// One seed in the child process: its log into the folder, its report beside it. Exits 0 when the game held.
/// Where each seed's player starts: the record's level number and balance.
struct Start {
    int level = 0;
    int coins = 0;
};

[[noreturn]] void PlaySeed(const Path& folder, std::uint64_t seed, std::int64_t frames, Start start) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int log = ::open((folder / "log.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) ::dup2(log, STDERR_FILENO);
    const auto [width, height] = Sizes[seed % std::size(Sizes)];
    if (start.level > 0 || start.coins > 0)
        engine::ReplaceFile(
            folder / "data" / "SaveFile.halvex",
            fmt::format("\xEF\xBB\xBF{{\"levelNumber\":{},\"levelIndex\":0,\"score\":{}}}", start.level, start.coins));
    app::LaunchOptions options;
    options.dataFolder = folder / "data";
    options.seed = seed;
    options.width = width;
    options.height = height;
    Json result;
    {
        playtest::Driver driver(options);
        result = ToJson(playtest::Monkey(driver, seed, width, height).Play(frames));
        if (!driver.HasQuit()) driver.Execute("quit");
    }
    result["seed"] = seed;
    result["size"] = fmt::format("{}x{}", width, height);
    engine::ReplaceFile(folder / "report.json", engine::DumpJson(result));
    // A normal exit, so that the leak check of a sanitized build runs.
    std::exit(result["fault"].get<std::string>().empty() ? 0 : 1);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Random taps, drags, focus changes and advertisements on the real game, over many seeds");
    std::int64_t frames = 100000;
    int seeds = 10;
    std::uint64_t firstSeed = 1;
    int jobs = 1;
    std::string work = "/tmp/monkey";
    app.add_option("--frames", frames, "Frames in all, shared out among the seeds");
    app.add_option("--seeds", seeds, "How many seeds, each in a process of its own");
    app.add_option("--first-seed", firstSeed, "The first seed; the others follow it");
    app.add_option("--jobs", jobs, "Seeds at once")->check(CLI::Range(1, 3));
    app.add_option("--work", work, "Where each seed's folder goes; emptied first");
    Start player;
    app.add_option("--level", player.level, "The level each player has completed, so that later levels play");
    app.add_option("--coins", player.coins, "The balance each player starts with, so that the store sells");
    CLI11_PARSE(app, argc, argv);

    const Path root(work);
    std::filesystem::remove_all(root);
    const std::int64_t framesEach = std::max<std::int64_t>(1, frames / std::max(1, seeds));
    const auto start = std::chrono::steady_clock::now();

    std::map<pid_t, std::uint64_t> running;
    std::map<std::string, std::int64_t> totals;
    int failures = 0;
    const auto finishOne = [&] {
        int status = 0;
        const pid_t child = ::wait(&status);
        const std::uint64_t seed = running.at(child);
        running.erase(child);
        const Path folder = root / fmt::format("seed-{}", seed);
        const auto text = engine::ReadFile(folder / "report.json");
        const Json report = text ? engine::ParseJson(*text) : Json();
        if (report.is_object())
            for (const auto& [key, value] : report.items())
                if (value.is_number_integer() && key != "seed") totals[key] += value.get<std::int64_t>();
        const bool held = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!held) {
            ++failures;
            fmt::print("seed {}: {} (log: {})\n", seed,
                       report.is_object() ? report["fault"].get<std::string>()
                                          : fmt::format("died, status {:#x}", status),
                       (folder / "log.txt").string());
        }
    };
    for (int i = 0; i < seeds; ++i) {
        if (static_cast<int>(running.size()) >= jobs) finishOne();
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(i);
        const Path folder = root / fmt::format("seed-{}", seed);
        std::filesystem::create_directories(folder);
        std::fflush(stdout);
        const pid_t child = ::fork();
        if (child == 0) PlaySeed(folder, seed, framesEach, player);
        running[child] = seed;
    }
    while (!running.empty()) finishOne();

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    fmt::print("{} seeds, {} found a fault; {:.0f} s\n", seeds, failures, seconds);
    for (const auto& [key, value] : totals) fmt::print("  {}: {}\n", key, value);
    return failures;
}
