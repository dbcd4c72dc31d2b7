// Kills a writer of the player's files with SIGKILL at random moments, again and again, and checks after each kill
// that the progress record, the cosmetic file and the stored settings all load and hold a state that was written
// whole: never a torn file, never one set aside, never a step back.
//
//   kill_trial --kills 1000 --seed 1 --folder /tmp/kill_trial
//
// The exit code is the number of kills after which the files were wrong (0: all held).
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/stored_settings.h"
#include "framework/save/active_save_data.h"
#include "framework/save/local_disk_save_manager.h"
#include "metagame/cosmetics/cosmetic_save_data.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <filesystem>
#include <string>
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
    CLI11_PARSE(app, argc, argv);

    const engine::Path folder(folderName);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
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
