#include "playtest/level_run.h"

#include "framework/save/active_save_data.h"
#include "framework/save/local_disk_save_manager.h"
#include "playtest/driver.h"

#include <fmt/format.h>

#include <filesystem>
#include <random>

namespace playtest {
namespace {

constexpr double StartSeconds = 20;    ///< Game seconds allowed for the start-up scenes.
constexpr double StillSeconds = 6;     ///< Game seconds without progress along the road that count as stuck.
constexpr float FallenHeight = -25;    ///< Metres: lower than any road goes.
constexpr double FinishedSeconds = 1;  ///< Game seconds run after the stage ends, so that late errors count.

int DesignedLevelCount() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(engine::AssetPath("levels")))
        if (entry.path().filename().string().starts_with("level_")) ++count;
    return count;
}

/// Writes the record of a player who has completed every level before this one; gives the level's shown number.
int WriteRecordAt(const engine::Path& dataFolder, const LevelRun& run) {
    framework::ActiveSaveData record;
    record.levelNumber = run.fromRandomList ? DesignedLevelCount() + run.level - 1 : run.level - 1;
    record.levelIndex = run.level - 1;
    record.isRandom = run.fromRandomList;
    engine::ReplaceFile(dataFolder / framework::LocalDiskSaveManager::FileName,
                        std::string(framework::LocalDiskSaveManager::ByteOrderMark) + engine::ToJsonText(record));
    return record.levelNumber + 1;
}

/// Holds the finger for the plain steerings: put down in the middle, then moved only by the random one.
class Finger {
public:
    Finger(Driver& driver, const LevelRun& run) : _driver(driver), _random(run.seed * 7919 + run.level) {}

    void Put(int width, int height) {
        _x = width / 2.0f;
        _y = height * 0.7f;
        _driver.Execute(fmt::format("down {:.0f} {:.0f}", _x, _y));
    }
    void Lift() { _driver.Execute("up"); }

    /// One frame of a finger that wanders: a new goal now and then, approached at a hand's pace.
    void Wander(int width) {
        if (_framesLeft-- <= 0) {
            _goal = std::uniform_real_distribution<float>(width * 0.1f, width * 0.9f)(_random);
            _framesLeft = std::uniform_int_distribution<int>(10, 50)(_random);
        }
        _x += std::clamp(_goal - _x, -width / 40.0f, width / 40.0f);
        _driver.Execute(fmt::format("move {:.0f} {:.0f}", _x, _y));
    }

private:
    Driver& _driver;
    std::mt19937_64 _random;
    float _x = 0;
    float _y = 0;
    float _goal = 0;
    int _framesLeft = 0;
};

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Failed: return "failed";
    case Outcome::Stuck: return "stuck";
    case Outcome::Fell: return "fell";
    }
    return "?";
}

LevelResult PlayLevel(const LevelRun& run, const engine::Path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    const int shownLevel = WriteRecordAt(dataFolder, run);
    app::LaunchOptions options;
    options.dataFolder = dataFolder;
    options.seed = run.seed;
    options.framesPerSecond = run.framesPerSecond;
    options.width = run.width;
    options.height = run.height;
    options.remoteValues = run.remoteValues;
    Driver driver(options, run.smoothing);
    const int width = options.width;
    const int height = options.height;
    const int fps = run.framesPerSecond;

    LevelResult result;
    engine::Json state = driver.State();
    for (int frame = 0; frame < StartSeconds * fps && state["game_state"] != "Init"; frame += 10) {
        driver.Execute("step 10");
        state = driver.State();
    }
    if (state["game_state"] != "Init") return result;

    Finger finger(driver, run);
    if (run.steering == Steering::Autopilot) driver.Execute("auto on");
    double lastPercent = -1;
    int stillFrames = 0;
    int runFrames = 0;
    for (; runFrames < run.mostSeconds * fps; ++runFrames) {
        const std::string gameState = state["game_state"].is_string() ? state["game_state"].get<std::string>() : "";
        if (run.steering != Steering::Autopilot) {
            // The first touches may fall while the loading flag is up; the run starts with one that counts.
            if (gameState == "Init" && runFrames % 10 == 0) finger.Put(width, height);
            if (gameState == "Init" && runFrames % 10 == 5) finger.Lift();
            if (gameState == "InGame" && run.steering == Steering::Random) finger.Wander(width);
        }
        driver.Execute("step 1");
        state = driver.State();
        if (run.onFrame) run.onFrame(state);
        const engine::Json& ball = state["ball"];
        if (gameState != "Bonus" && state["game_state"] == "Bonus") result.bonusNumber = ball["number"].get<int>();
        // The plain stage's end leaves the state at Bonus; the record moving on to the next level tells the win.
        const bool isRecorded = state["level"].is_number() && state["level"].get<int>() > shownLevel;
        if ((state["game_state"] == "Finished" || isRecorded) && !ball["dead"].get<bool>()) {
            result.outcome = Outcome::Won;
            break;
        }
        if (ball.is_object() && ball["dead"].get<bool>()) {
            result.outcome = Outcome::Failed;
            break;
        }
        if (ball.is_object() && ball["y"].get<float>() < FallenHeight) {
            result.outcome = Outcome::Fell;
            break;
        }
        const double percent = ball.is_object() ? ball["percent"].get<double>() : 0;
        // On the rails the ball leaves its holder behind, so its percent stands still.
        const bool isStill = state["game_state"] == "InGame" && percent <= lastPercent && !ball["on_rails"].get<bool>();
        stillFrames = isStill ? stillFrames + 1 : 0;
        lastPercent = percent;
        if (stillFrames > StillSeconds * fps) break;
    }
    driver.Execute(fmt::format("step {}", static_cast<int>(FinishedSeconds * fps)));
    state = driver.State();
    result.seconds = runFrames / static_cast<double>(fps);
    result.coins = state["coins"].is_number() ? state["coins"].get<int>() : 0;
    result.errors = state["errors"].get<int>();
    driver.Execute("quit");
    return result;
}

}  // namespace playtest
