/*
 * Drives the engine one fixed-length frame at a time, so tests advance game time themselves. The
 * stepping, tapping and dragging helpers all come down to Step, and AwaitRealWork slows StepUntil
 * to real time for work on sockets or threads.
 */
#include "support/engine_test.h"

#include "engine/core/crypto.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/scene/frame_loop.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace test {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / ("tallyball-" + NewGuid())) {
    std::filesystem::create_directories(path);
}

TemporaryFolder::~TemporaryFolder() {
    // The overload with an error code reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string CommandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_TRUE(pipe) << command;
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

EngineTest::EngineTest() {
    SetDataFolder(dataFolder.path);
    Log::OnLine().Subscribe(this, [this](LogLevel, std::string_view line) { logLines.emplace_back(line); });
}

void EngineTest::TearDown() {
    FrameLoop::Shutdown();
    EndLifetime();
    // Checked last, so errors raised during the shutdown above count as well.
    EXPECT_EQ(Errors::Count(), expectedErrors) << "exceptions that left a callback";
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(1.0 / framesPerSecond);
}

void EngineTest::StepSeconds(double seconds) {
    Step(RoundToInt(seconds * framesPerSecond));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame.
    for (const double end = Time::Real() + seconds; !condition(); Step())
        if (Time::Real() >= end) return false;
    return true;
}

void EngineTest::Tap(Vec2 pixel) {
    Input::Press(0, pixel);
    // A frame must run between press and release for the press to be seen as held.
    Step();
    Input::Release(0);
    Step();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Input::Press(0, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        // The last move has i equal to frames and so lands on the end point; with 10 frames, the
        // third is 30% of the way.
        Input::Move(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Step();
    }
    Input::Release(0);
    Step();
}

bool EngineTest::AwaitRealWork(const std::function<bool()>& condition, double seconds) {
    return StepUntil(
        [&] {
            if (condition()) return true;
            // StepUntil asks once before each frame, so every frame is preceded by a sleep of at
            // least its own length, 1/60 s by default.
            std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / framesPerSecond));
            return false;
        },
        seconds);
}

}  // namespace test
