// Kills a writer of the player's files with SIGKILL at random moments, again and again, and checks after each kill
// that the progress record, the cosmetic file and the stored settings all load and hold a state that was written
// whole: never a torn file, never one set aside, never a step back.
//
//   kill_trial --kills 1000 --seed 1 --folder /tmp/kill_trial
//   kill_trial --game --kills 1000 --seed 1 --folder /tmp/kill_trial_game
//
// The first writer saves the three files in a loop, so that most kills land inside a write. With --game the writer is
// the real game, played by the monkey (levels won and lost, coins earned, things bought, settings changed, focus lost)
// from where the last one was killed. After every frame it reports what the screen shows of the three files: the level
// and balance, the cosmetic record, the music, sound and haptic switches. After each kill every file must load, none
// may be set aside, and each must hold what the screen last settled on or something it showed since; no level may be
// lost, nor a costume or an accessory bought or unlocked.
//
// The exit code is the number of kills after which the files were wrong (0: all held); with --game it is not 0 either
// when no kill found a new level, a new balance, a cosmetic or a switch saved.
#include "app/launch_options.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/stored_settings.h"
#include "engine/scene/world.h"
#include "framework/game/game_manager.h"
#include "framework/save/active_save_data.h"
#include "framework/save/local_disk_save_manager.h"
#include "framework/save/stored_switches.h"
#include "framework/score/score_manager.h"
#include "framework/state/game_state.h"
#include "metagame/cosmetics/cosmetic_encoder.h"
#include "metagame/cosmetics/cosmetic_manager.h"
#include "metagame/cosmetics/cosmetic_save_data.h"
#include "playtest/driver.h"
#include "playtest/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <poll.h>
#include <set>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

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
enum Part { RecordPart, CosmeticsPart, SettingsPart, PartCount };
constexpr std::array<std::string_view, PartCount> PartNames = {"record", "cosmetics", "settings"};
constexpr std::array<std::string_view, PartCount> PartFiles = {framework::LocalDiskSaveManager::FileName,
                                                               metagame::CosmeticLocalDiskSaveManager::FileName,
                                                               "stored_settings.json"};

/// What each file would say of the game: the level and balance, the cosmetic record, the three switches.
using Parts = std::array<std::string, PartCount>;

/// Frames that the screen must stay the same, outside a level's end, to count as settled.
constexpr int SettleFrames = 30;

std::string RecordPartOf(int levelNumber, int coins) {
    return fmt::format("level {}, {} coins", static_cast<std::int64_t>(levelNumber) + 1, coins);
}

/// The switches as the settings panel shows them: a missing one is at its default.
std::string SettingsPartOf() {
    const auto read = [](std::string_view key, bool fallback) {
        return engine::StoredSettings::GetInt(key, fallback ? 1 : 0) != 0 ? "off" : "on";
    };
    using Switches = framework::StoredSwitchesData;
    return fmt::format("music {}, sound {}, haptic {}", read(Switches::MusicKey, Switches::DefaultDisableMusic),
                       read(Switches::SoundKey, Switches::DefaultDisableSound),
                       read(Switches::HapticKey, Switches::DefaultDisableHaptic));
}

/// Coarse wall time in nanoseconds: the clock that stamps a file's modification.
std::int64_t CoarseNow() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

std::optional<std::int64_t> ModifiedAt(const engine::Path& file) {
    struct stat status{};
    if (::stat(file.c_str(), &status) != 0) return std::nullopt;
    return static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
}

/// After every frame, tells the trial what the screen shows of the three files, and whether it has settled there: the
/// game scene up, the same for a while, and no level's end under way, whose coins the game saves only as the next
/// level comes.
class Watcher {
public:
    explicit Watcher(int channel) : _channel(channel) {}

    void AfterFrame() {
        const auto* state = framework::GameStateHandler::Instance();
        auto* game = state ? engine::FindInScene<framework::GameManager>() : nullptr;
        const auto* cosmetics = game ? engine::FindInScene<metagame::CosmeticManager>() : nullptr;
        engine::Json line = {{"t", CoarseNow()}};
        if (game && cosmetics && game->scoreManager && !framework::LoadingStateHandler::InLoadingScreen()) {
            const framework::GameState now = state->CurrentState();
            if (now == framework::GameState::Init) _isLevelEnding = false;
            if (now == framework::GameState::Bonus || now == framework::GameState::Finished) _isLevelEnding = true;
            const Parts parts = {RecordPartOf(game->Record().levelNumber, game->scoreManager->GameScore()),
                                 engine::ToJsonText(cosmetics->SaveData()), SettingsPartOf()};
            _sameFrames = parts == _parts ? _sameFrames + 1 : 0;
            const bool isSettled = !_isLevelEnding && _sameFrames >= SettleFrames;
            if (parts != _parts || isSettled != _isSettled) {
                line["parts"] = parts;
                line["settled"] = isSettled;
            }
            _parts = parts;
            _isSettled = isSettled;
        }
        const std::string text = engine::DumpJson(line) + "\n";
        // Shorter than a pipe's atomic write: a kill never leaves half a line.
        if (::write(_channel, text.data(), text.size()) < 0) ::_exit(1);
    }

private:
    int _channel;
    Parts _parts;
    int _sameFrames = 0;
    bool _isSettled = false;
    bool _isLevelEnding = false;
};

/// Plays the real game with the monkey until it is killed, from what the folder holds, and reports every frame.
[[noreturn]] void Play(const engine::Path& folder, std::uint64_t seed, int channel) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
    app::LaunchOptions options;
    options.dataFolder = folder;
    options.seed = seed;
    playtest::Driver driver(options);
    Watcher watcher(channel);
    driver.afterFrame = [&watcher] { watcher.AfterFrame(); };
    playtest::Monkey(driver, seed, options.width, options.height).Play(std::numeric_limits<std::int64_t>::max());
    ::_exit(0);
}

/// What the game's files hold, as far as the trial follows it.
struct GameState {
    int level = 0;
    int coins = 0;
    std::vector<std::string> owned;  ///< Costumes and accessories bought, and those unlocked.
    Parts parts;                     ///< As a missing file reads: a fresh record, no cosmetics, default switches.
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
        engine::Json found = {{"level", 0}, {"coins", 0}, {"owned", engine::Json::array()}, {"why", ""}};
        const bool hadRecord = std::filesystem::exists(folder / PartFiles[RecordPart]);
        const bool hadCosmetics = std::filesystem::exists(folder / PartFiles[CosmeticsPart]);
        const auto record = framework::LocalDiskSaveManager().Load<framework::ActiveSaveData>();
        const auto cosmetics = metagame::CosmeticLocalDiskSaveManager().Load();
        if (hadRecord && !record) found["why"] = "the record does not load";
        if (hadCosmetics && !cosmetics) found["why"] = "the cosmetic file does not load";
        if (record && record->score < 0) found["why"] = fmt::format("a balance of {}", record->score);
        if (record) found["level"] = record->levelNumber;
        if (record) found["coins"] = record->score;
        const framework::ActiveSaveData fresh;
        found["parts"] = {RecordPartOf(record.value_or(fresh).levelNumber, record.value_or(fresh).score),
                          engine::ToJsonText(cosmetics.value_or(metagame::CosmeticSaveData())), SettingsPartOf()};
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
    state.coins = found["coins"];
    for (const engine::Json& item : found["owned"]) state.owned.push_back(item);
    std::ranges::sort(state.owned);
    for (int part = 0; part < PartCount; ++part) state.parts[part] = found["parts"][part];
    return state;
}

/// What one life of the game showed, from its frames' reports.
class Life {
public:
    explicit Life(const Parts& loaded) {
        for (int part = 0; part < PartCount; ++part) _shown[part].insert(loaded[part]);
    }

    /// Takes in the whole lines of the text and keeps the rest for later.
    void Read(std::string& text) {
        for (std::size_t end; (end = text.find('\n')) != std::string::npos; text.erase(0, end + 1)) {
            const engine::Json line = engine::ParseJson(std::string_view(text).substr(0, end));
            lastReport = line["t"];
            if (!line.contains("parts")) continue;
            const Parts parts = line["parts"];
            if (line["settled"].get<bool>()) {
                settled = parts;
                for (auto& shown : _shown) shown.clear();
            }
            for (int part = 0; part < PartCount; ++part) _shown[part].insert(parts[part]);
            hasGameScene = true;
        }
    }

    /// Whether the file may hold that: what was last settled, or shown since; before anything settled, what was
    /// shown or loaded at the start.
    bool Allows(Part part, const std::string& held) const { return _shown[part].contains(held); }

    std::int64_t lastReport = 0;  ///< Coarse nanoseconds of the last frame reported.
    std::optional<Parts> settled;
    bool hasGameScene = false;

private:
    std::array<std::set<std::string>, PartCount> _shown;
};

/// Runs the game until the kill's moment: `wait` microseconds after its start, or after it first settled.
Life LiveAndKill(const engine::Path& folder, std::uint64_t seed, const Parts& loaded, bool isFromStart,
                 int waitMicroseconds, bool& hasEndedByItself) {
    int channel[2];
    if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
    const pid_t game = ::fork();
    if (game == 0) {
        ::close(channel[0]);
        Play(folder, seed, channel[1]);
    }
    ::close(channel[1]);
    using Clock = std::chrono::steady_clock;
    // A game that never settles is killed all the same.
    constexpr auto LongestStart = std::chrono::seconds(120);
    const auto start = Clock::now();
    std::optional<Clock::time_point> from;
    if (isFromStart) from = start;
    Life life(loaded);
    std::string text;
    char buffer[65536];
    const auto wait = std::chrono::microseconds(waitMicroseconds);
    while (from ? Clock::now() < *from + wait : Clock::now() < start + LongestStart) {
        pollfd ready{channel[0], POLLIN, 0};
        if (::poll(&ready, 1, 1) > 0) {
            const ssize_t read = ::read(channel[0], buffer, sizeof buffer);
            if (read <= 0) break;
            text.append(buffer, static_cast<std::size_t>(read));
            life.Read(text);
            if (!from && life.settled) from = Clock::now();
        }
    }
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    hasEndedByItself = !WIFSIGNALED(status);
    for (ssize_t read; (read = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(read));
    ::close(channel[0]);
    life.Read(text);
    return life;
}

/// Kills the game at random moments of play and checks each time that the files hold what the screen last settled on,
/// or what it showed since; the exit code counts the kills after which they did not, and is not 0 either when the
/// kills saw no level, balance, cosmetic or switch saved.
int GameTrial(const engine::Path& folder, int kills, std::uint64_t seed, int longestMicroseconds) {
    engine::Random moments(seed);
    std::string why;
    GameState last = *LoadGame(folder, why);
    int failures = 0;
    int endedByThemselves = 0;
    int insideWrites = 0;                      ///< Kills that left a draft behind: inside a write.
    std::array<int, PartCount> renewed{};      ///< Kills after which that file held something new.
    std::array<int, PartCount> unconfirmed{};  ///< Kills just after that file's write, before a frame showed it.
    int levelsSaved = 0;
    int balancesSaved = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const auto draftOf = [&](std::string_view file) { return folder / (std::string(file) + ".tmp"); };
        std::array<std::optional<std::string>, PartCount> draftsBefore;
        for (int part = 0; part < PartCount; ++part) draftsBefore[part] = engine::ReadFile(draftOf(PartFiles[part]));
        // A quarter of the kills count from the start, which writes every file; the rest from the first settled
        // screen, so that each life plays however busy the machine is.
        const bool isFromStart = moments.Range(0, 4) == 0;
        bool hasEndedByItself = false;
        const Life life = LiveAndKill(folder, seed * 1'000'003 + static_cast<std::uint64_t>(kill), last.parts,
                                      isFromStart, moments.Range(0, longestMicroseconds), hasEndedByItself);
        if (hasEndedByItself) ++endedByThemselves;

        bool isDraftLeft = false;  // a draft of this life, not one an earlier kill left
        for (int part = 0; part < PartCount; ++part) {
            const auto draft = engine::ReadFile(draftOf(PartFiles[part]));
            isDraftLeft = isDraftLeft || (draft && draft != draftsBefore[part]);
        }
        if (isDraftLeft) ++insideWrites;
        const auto found = LoadGame(folder, why);
        if (found && found->level < last.level)
            why = fmt::format("the level went back from {} to {}", last.level + 1, found->level + 1);
        if (found && !std::ranges::includes(found->owned, last.owned)) why = "a cosmetic bought or unlocked was lost";
        for (int part = 0; found && why.empty() && part < PartCount; ++part) {
            const auto modified = ModifiedAt(folder / PartFiles[part]);
            // Written in the frame that the kill cut short: no report shows it yet.
            if (modified && *modified >= life.lastReport) {
                ++unconfirmed[part];
                continue;
            }
            if (!life.Allows(static_cast<Part>(part), found->parts[part]))
                why = fmt::format("the {} holds \"{}\" where the screen last settled on \"{}\"", PartNames[part],
                                  found->parts[part], life.settled ? (*life.settled)[part] : "nothing");
        }
        if (!why.empty()) {
            ++failures;
            fmt::print(stderr, "after kill {}: {}\n", kill, why);
            // Carry on from a clean folder, so that one fault is counted once.
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            last = *LoadGame(folder, why);
            continue;
        }
        for (int part = 0; part < PartCount; ++part)
            if (found->parts[part] != last.parts[part]) ++renewed[part];
        if (found->level > last.level) ++levelsSaved;
        // A level's win saves its coins with it, so a new balance counts whether or not the level is new too.
        if (found->coins != last.coins) ++balancesSaved;
        last = *found;
    }
    fmt::print("{} kills of the game, {} left the files wrong; {} inside a write; new after a kill: record {} ({} "
               "with a new level, {} with a new balance), cosmetics {}, settings {}; written too late to check: "
               "record {}, cosmetics {}, settings {}; {} runs ended before their kill; last level {}, {} cosmetic "
               "purchases and unlocks\n",
               kills, failures, insideWrites, renewed[RecordPart], levelsSaved, balancesSaved, renewed[CosmeticsPart],
               renewed[SettingsPart], unconfirmed[RecordPart], unconfirmed[CosmeticsPart], unconfirmed[SettingsPart],
               endedByThemselves, last.level + 1, last.owned.size());
    std::vector<std::string_view> unsaved;
    if (levelsSaved == 0) unsaved.push_back("a level");
    if (balancesSaved == 0) unsaved.push_back("a balance");
    if (renewed[CosmeticsPart] == 0) unsaved.push_back("a cosmetic");
    if (renewed[SettingsPart] == 0) unsaved.push_back("a switch");
    if (!unsaved.empty()) {
        fmt::print(stderr, "no kill found {} saved: too few kills, or saves lost\n", fmt::join(unsaved, ", "));
        return failures + 1;
    }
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
