/*
 * Plays a range of levels, each once for every seed, and prints one line of JSON for each run. The
 * command line fills a single LevelRun, and the loops change nothing in it but level and seed.
 * Each run is played and judged in a child process, and what comes back is its finished line, so
 * the parent counts failures by searching that text. The exit code is 0 only when no run was
 * unexpected, 2 for a malformed --remote.
 */
#include "playtest/child_process.h"
#include "playtest/level_run.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

namespace {

using playtest::Outcome;
using playtest::Steering;

struct Totals {
    int played = 0;
    int unexpected = 0;
};

/// What each steering must do: the autopilot wins, random steering ends one way or the other.
bool IsExpected(Steering steering, const playtest::LevelResult& result) {
    // An error spoils the run even when the level was won.
    if (result.errors > 0) return false;
    if (steering == Steering::Autopilot) return result.outcome == Outcome::Won;
    // Middle and random steering are judged alike: winning and failing both pass, and any other
    // outcome is unexpected.
    return result.outcome == Outcome::Won || result.outcome == Outcome::Failed;
}

/// One run in a process of its own; its one line of JSON comes back here, or a line naming the error.
std::string PlayInChild(const playtest::LevelRun& run, const std::string& steering, const engine::Path& folder) {
    // The verdict is reached inside the child, because only the returned string crosses back. The
    // steering word goes in unescaped, which holds while the parser admits just its three plain
    // words.
    std::string line = playtest::InChild([&] {
        const auto result = playtest::PlayLevel(run, folder);
        const bool expected = IsExpected(run.steering, result);
        return fmt::format(
            R"({{"level":{},"random_list":{},"seed":{},"steering":"{}","outcome":"{}","bonus_number":{},)"
            R"("coins":{},"seconds":{:.1f},"errors":{},"expected":{}}})",
            run.level, run.fromRandomList, run.seed, steering, playtest::OutcomeName(result.outcome),
            result.bonusNumber, result.coins, result.seconds, result.errors, expected);
    });
    constexpr std::string_view errorPrefix = "error: ";
    // A played run's line starts with a brace, so the prefix can't be mistaken for one. The
    // error's text goes through DumpJson, which escapes quotes that would break the line.
    if (!line.starts_with(errorPrefix)) return line;
    return engine::DumpJson(
        {{"level", run.level}, {"seed", run.seed}, {"error", line.substr(errorPrefix.size())}, {"expected", false}});
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays levels through the test driver and reports how each run ended.");
    int first = 1;
    int last = 16;
    std::string steering = "auto";
    int seeds = 1;
    playtest::LevelRun run;
    std::vector<std::string> remote;
    parser.add_option("--first", first, "First level, as the player counts");
    parser.add_option("--last", last, "Last level");
    parser.add_option("--steering", steering, "auto, middle or random")
        ->check(CLI::IsMember({"auto", "middle", "random"}));
    parser.add_option("--seeds", seeds, "Runs of each level with seeds 1, 2, …");
    parser.add_option("--fps", run.framesPerSecond, "Frames a second")->check(CLI::Range(20, 240));
    parser.add_option("--remote", remote, "KEY=VALUE put into the remote configuration");
    parser.add_flag("--random-list", run.fromRandomList,
                    "Number the random list's levels from 1 in place of the designed ones");
    bool trace = false;
    parser.add_flag("--trace", trace, "Also print the game state and the ball after every frame");
    engine::Path work = std::filesystem::temp_directory_path() / "tallyball_campaign";
    parser.add_option("--work", work, "Folder for the runs' data folders, emptied first");
    CLI11_PARSE(parser, argc, argv);
    // No window and no sound device, as in the tests; a caller may choose otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    for (const std::string& pair : remote) {
        // Splits at the first equals sign, so a=b=c gives the key a and the value b=c.
        const auto equals = pair.find('=');
        if (equals == std::string::npos) {
            std::cerr << "campaign: --remote expects KEY=VALUE\n";
            return 2;
        }
        run.remoteValues.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    }
    if (trace)
        run.onFrame = [](const engine::Json& state) {
            std::cout << engine::DumpJson({{"time", state["time"]},
                                           {"game_state", state["game_state"]},
                                           {"ball", state["ball"]},
                                           {"coins", state["coins"]}})
                      << '\n';
        };
    run.steering = steering == "auto"     ? Steering::Autopilot
                   : steering == "middle" ? Steering::Middle
                                          : Steering::Random;

    // Deletes the whole work folder with everything in it, including one named by --work, so no
    // run starts from an earlier campaign's data.
    std::filesystem::remove_all(work);
    Totals totals;
    // Both ends count: --first 3 --last 4 --seeds 2 makes four runs, in folders level_3_1 to
    // level_4_2. With first above last nothing is played and the exit code is 0.
    for (int level = first; level <= last; ++level) {
        for (int seed = 1; seed <= seeds; ++seed) {
            run.level = level;
            run.seed = static_cast<std::uint64_t>(seed);
            const std::string line = PlayInChild(run, steering, work / fmt::format("level_{}_{}", level, seed));
            ++totals.played;
            // The text must match the format string in PlayInChild to the letter; a space after
            // the colon there would make every run count as unexpected.
            if (line.find(R"("expected":true)") == std::string::npos) ++totals.unexpected;
            std::cout << line << std::endl;
        }
    }
    // The summary goes to the error stream, which leaves standard output to the JSON lines.
    std::cerr << fmt::format("campaign: {} runs, {} not as expected\n", totals.played, totals.unexpected);
    return totals.unexpected == 0 ? 0 : 1;
}
