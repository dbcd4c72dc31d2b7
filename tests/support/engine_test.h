#pragma once

#include "engine/core/files.h"
#include "engine/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {
using namespace engine;

/// A folder of its own that is removed afterwards.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path path;
};

/// Runs the shell command and gives all that it printed; expects it to exit with 0.
std::string CommandOutput(const std::string& command);

/// The real engine on a stepped clock, with a fresh data folder. The engine's state is process-wide, so run these
/// through ctest or one at a time. A test fails on any exception that leaves a callback, unless it expects it.
class EngineTest : public testing::Test, public Owner {
protected:
    EngineTest();
    void TearDown() override;

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Steps as fast as it can until the condition holds. False when that many seconds on the stepped clock ran out.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double seconds = 60);
    /// For conditions that depend on sockets or threads: the stepped clock never runs ahead of the wall clock.
    [[nodiscard]] bool AwaitRealWork(const std::function<bool()>& condition, double seconds = 30);

    /// A real press and release of finger 0 through the input step, a frame each.
    void Tap(Vec2 pixel);
    /// A drag of finger 0 from one point to another in that many moves, one a frame.
    void Drag(Vec2 from, Vec2 to, int frames = 10);

    /// Waits for a task that may use the network, and gives its result.
    template <class T>
    T Await(const Task<T>& task) {
        EXPECT_TRUE(AwaitRealWork([&] { return task.IsDone(); }));
        return task.Result();
    }

    TemporaryFolder dataFolder;
    std::vector<std::string> logLines;
    int framesPerSecond = 60;
    int expectedErrors = 0;
};

}  // namespace test
