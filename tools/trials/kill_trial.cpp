// Kills a writer of the player's files with SIGKILL at random moments, again and again, and checks after each kill
// that the progress record, the cosmetic file and the stored settings all load and hold a state that was written
// whole: never a torn file, never one set aside, never a step back.
//
//   kill_trial --kills 1000 --seed 1 --folder /tmp/kill_trial
//   kill_trial --game --kills 1000 --seed 1 --folder /tmp/kill_trial_game
//
// The first writer saves the three files in a loop, so that most kills land inside a write. With --game the writer is
// the real game, played by the monkey (levels won and lost, coins earned, things bought, settings changed, focus lost)
// from where the last one was killed; each file must then be the one from before the run or one that loads whole,
// and no level may be lost, nor a costume or an accessory bought or unlocked.
//
// The exit code is the number of kills after which the files were wrong (0: all held).
#include "app/launch_options.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/stored_settings.h"
#include "framework/save/active_save_data.h"
#include "framework/save/local_disk_save_manager.h"
#include "metagame/cosmetics/cosmetic_encoder.h"
#include "metagame/cosmetics/cosmetic_save_data.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::string_view SettingKey = "trial_generation";

/// Every file carries the generation in more than one field, so that a mix of two writes shows.
struct Generations {
    int record = 0;
    int cosmetics = 0;
    int settings = 0;
};

framework::ActiveSaveData RecordOf(int generation) {
    framework::ActiveSaveData data;
    data.levelNumber = generation;
    data.score = generation * 7;
    data.gameVersion =
        fmt::format("trial-{}-{}", generation, std::string(static_cast<std::size_t>(generation % 97), 'x'));
    return data;
}

metagame::CosmeticSaveData CosmeticsOf(int generation) {
    metagame::CosmeticSaveData data;
    data.LastUnlockedCosmeticLevel = generation;
    data.CurrentCostume = fmt::format("costume{}", generation);
    for (int i = 0; i < generation % 13; ++i) data.CostumeList.push_back(fmt::format("costume{}", i));
    return data;
}

/// Writes ever newer generations of the three files until it is killed.
[[noreturn]] void Write(const engine::Path& folder, int from) {
    engine::SetDataFolder(folder);
    const framework::LocalDiskSaveManager record;
    const metagame::CosmeticLocalDiskSaveManager cosmetics;
    for (int generation = from;; ++generation) {
        record.Save(RecordOf(generation));
        cosmetics.Save(CosmeticsOf(generation));
        engine::StoredSettings::SetInt(SettingKey, generation);
        engine::StoredSettings::Flush();
    }
}

/// Loads the three files in a fresh process, as the game does at start. Empty when one is torn or mixed.
std::optional<Generations> Load(const engine::Path& folder) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(channel[0]);
        engine::SetDataFolder(folder);
        Generations found{-1, -1, -1};
        const auto record = framework::LocalDiskSaveManager().Load<framework::ActiveSaveData>();
        const auto cosmetics = metagame::CosmeticLocalDiskSaveManager().Load();
        if (record && record->score == record->levelNumber * 7 &&
            record->gameVersion == RecordOf(record->levelNumber).gameVersion)
            found.record = record->levelNumber;
        if (cosmetics &&
            cosmetics->CurrentCostume == CosmeticsOf(cosmetics->LastUnlockedCosmeticLevel).CurrentCostume &&
            cosmetics->CostumeList.size() == static_cast<std::size_t>(cosmetics->LastUnlockedCosmeticLevel % 13))
            found.cosmetics = cosmetics->LastUnlockedCosmeticLevel;
        found.settings = engine::StoredSettings::GetInt(SettingKey, -1);
        const bool written = ::write(channel[1], &found, sizeof found) == sizeof found;
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    Generations found{};
    const bool read = reader > 0 && ::read(channel[0], &found, sizeof found) == sizeof found;
    ::close(channel[0]);
    int status = 0;
    if (reader > 0) ::waitpid(reader, &status, 0);
    if (!read || found.record < 0 || found.cosmetics < 0 || found.settings < 0) return std::nullopt;
    return found;
}

bool SetAsideAny(const engine::Path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().find(".unreadable") != std::string::npos) return true;
    return false;
}

/// The files the game keeps, by what the trial calls them.
const std::pair<std::string_view, std::string_view> GameFiles[] = {
    {"record", framework::LocalDiskSaveManager::FileName},
    {"cosmetics", metagame::CosmeticLocalDiskSaveManager::FileName},
    {"settings", "stored_settings.json"},
};

/// Plays the real game with the monkey until it is killed, from what the folder holds.
[[noreturn]] void Play(const engine::Path& folder, std::uint64_t seed) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    app::LaunchOptions options;
    options.dataFolder = folder;
    options.seed = seed;
    playtest::Driver driver(options);
    playtest::Monkey(driver, seed, options.width, options.height).Play(std::numeric_limits<std::int64_t>::max());
    ::_exit(0);
}

/// What the game's files hold, as far as the trial follows it.
struct GameState {
    int level = 0;
    std::vector<std::string> owned;  ///< Costumes and accessories bought, and those unlocked.
};

/// Loads the game's files in a fresh process as the game does at start. Empty, with the reason, when a file that is
/// there does not load or is set aside.
std::optional<GameState> LoadGame(const engine::Path& folder, std::string& why) {
    int channel[2];
    if (::pipe(channel) != 0) return std::nullopt;
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(channel[0]);
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        engine::SetDataFolder(folder);
        engine::Json found = {{"level", 0}, {"owned", engine::Json::array()}, {"why", ""}};
        const bool hadRecord = std::filesystem::exists(folder / GameFiles[0].second);
        const bool hadCosmetics = std::filesystem::exists(folder / GameFiles[1].second);
        const auto record = framework::LocalDiskSaveManager().Load<framework::ActiveSaveData>();
        const auto cosmetics = metagame::CosmeticLocalDiskSaveManager().Load();
        engine::StoredSettings::HasKey(SettingKey);
        if (hadRecord && !record) found["why"] = "the record does not load";
        if (hadCosmetics && !cosmetics) found["why"] = "the cosmetic file does not load";
        if (record && record->score < 0) found["why"] = fmt::format("a balance of {}", record->score);
        if (record) found["level"] = record->levelNumber;
        if (cosmetics)
            for (const auto* list : {&cosmetics->CostumeList, &cosmetics->AccessoryList})
                for (const std::string& entry : *list)
                    for (const auto& [name, flags] : metagame::CosmeticEncoder::GetCosmeticFlags(entry)) {
                        if (flags.purchased) found["owned"].push_back("bought " + name);
                        if (flags.unlocked) found["owned"].push_back("unlocked " + name);
                    }
        const std::string text = engine::DumpJson(found);
        const bool written = ::write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t read; (read = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(read));
    ::close(channel[0]);
    int status = 0;
    if (reader > 0) ::waitpid(reader, &status, 0);
    if (text.empty()) {
        why = "the reader died";
        return std::nullopt;
    }
    const engine::Json found = engine::ParseJson(text);
    why = found["why"];
    if (SetAsideAny(folder)) why = "a file was set aside";
    if (!why.empty()) return std::nullopt;
    GameState state;
    state.level = found["level"];
    for (const engine::Json& item : found["owned"]) state.owned.push_back(item);
    std::ranges::sort(state.owned);
    return state;
}

/// Kills the game at random moments of play; the exit code counts the kills after which the files were wrong.
int GameTrial(const engine::Path& folder, int kills, std::uint64_t seed, int longestMicroseconds) {
    engine::Random moments(seed);
    GameState last;
    int failures = 0;
    int endedByThemselves = 0;
    std::map<std::string_view, int> renewed;  ///< Kills after which that file was new.
    int insideWrites = 0;                     ///< Kills that left a draft behind: inside a write.
    for (int kill = 0; kill < kills; ++kill) {
        const auto draftOf = [&](std::string_view file) { return folder / (std::string(file) + ".tmp"); };
        std::map<std::string_view, std::optional<std::string>> before, draftsBefore;
        for (const auto& [name, file] : GameFiles) {
            before[name] = engine::ReadFile(folder / file);
            draftsBefore[name] = engine::ReadFile(draftOf(file));
        }
        const pid_t game = ::fork();
        if (game == 0) Play(folder, seed * 1'000'003 + static_cast<std::uint64_t>(kill));
        ::usleep(static_cast<useconds_t>(moments.Range(0, longestMicroseconds)));
        ::kill(game, SIGKILL);
        int status = 0;
        ::waitpid(game, &status, 0);
        if (!WIFSIGNALED(status)) ++endedByThemselves;

        bool isDraftLeft = false;  // a draft of this life, not one an earlier kill left
        for (const auto& [name, file] : GameFiles) {
            if (engine::ReadFile(folder / file) != before[name]) ++renewed[name];
            const auto draft = engine::ReadFile(draftOf(file));
            isDraftLeft = isDraftLeft || (draft && draft != draftsBefore[name]);
        }
        if (isDraftLeft) ++insideWrites;
        std::string why;
        const auto found = LoadGame(folder, why);
        if (found && found->level < last.level)
            why = fmt::format("the level went back from {} to {}", last.level, found->level);
        if (found && !std::ranges::includes(found->owned, last.owned)) why = "a cosmetic bought or unlocked was lost";
        if (!why.empty()) {
            ++failures;
            fmt::print(stderr, "after kill {}: {}\n", kill, why);
            // Carry on from a clean folder, so that one fault is counted once.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            last = {};
            continue;
        }
        last = *found;
    }
    fmt::print("{} kills of the game, {} left the files wrong; {} inside a write; new after a kill: record {}, "
               "cosmetics {}, settings {}; {} runs ended before their kill; last level {}, {} cosmetic purchases and "
               "unlocks\n",
               kills, failures, insideWrites, renewed["record"], renewed["cosmetics"], renewed["settings"],
               endedByThemselves, last.level, last.owned.size());
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Kills a writer of the player's files at random moments and checks what it leaves");
    int kills = 1000;
    std::uint64_t seed = 1;
    std::string folderName = "/tmp/kill_trial";
    int longestMicroseconds = 20000;
    app.add_option("--kills", kills, "How many times to kill the writer");
    app.add_option("--seed", seed, "Seed of the moments");
    app.add_option("--folder", folderName, "The data folder; emptied first");
    app.add_option("--longest", longestMicroseconds, "Longest life of a writer, in microseconds");
    bool isGame = false;
    app.add_flag("--game", isGame, "Kill the real game at play, not a loop of saves; --longest defaults to 3 s");
    CLI11_PARSE(app, argc, argv);

    const engine::Path folder(folderName);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (isGame) return GameTrial(folder, kills, seed, app.count("--longest") > 0 ? longestMicroseconds : 3'000'000);
    engine::Random moments(seed);

    // The first writer runs long enough to leave all three files; from then on each must survive every kill.
    Generations last{};
    int failures = 0;
    for (int kill = 0; kill <= kills; ++kill) {
        const int from = std::max({last.record, last.cosmetics, last.settings}) + 1;
        const pid_t writer = ::fork();
        if (writer == 0) Write(folder, from);
        ::usleep(static_cast<useconds_t>(kill == 0 ? 200000 : moments.Range(0, longestMicroseconds)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ::waitpid(writer, &status, 0);

        const auto found = Load(folder);
        const bool held = found && found->record >= last.record && found->cosmetics >= last.cosmetics &&
                          found->settings >= last.settings && !SetAsideAny(folder);
        if (!held) {
            ++failures;
            fmt::print(stderr, "after kill {}: {}\n", kill,
                       found ? fmt::format("went back or set aside (record {}, cosmetics {}, settings {})",
                                           found->record, found->cosmetics, found->settings)
                             : std::string("a file is missing, torn or mixed"));
            if (found) last = *found;
            continue;
        }
        last = *found;
    }
    fmt::print("{} kills, {} left the files wrong; last generations: record {}, cosmetics {}, settings {}\n", kills,
               failures, last.record, last.cosmetics, last.settings);
    return failures;
}
