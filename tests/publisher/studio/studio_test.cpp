#include "publisher/studio/com_manager.h"
#include "publisher/studio/halvex_event_tracker.h"

#include "engine/core/json.h"
#include "engine/core/stored_settings.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "platform/settings.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace test {
namespace {

using namespace publisher;

constexpr std::int64_t Start = 1'700'000'000'000;

class StudioTest : public EngineTest {
protected:
    StudioTest() {
        platform::Settings settings;
        settings.hosts.studio = server.Url();
        settings.studio = platform::StudioSettings{"studio-app", "c3R1ZGlvOmtleQ=="};
        platform::Settings::Use(settings);
        server.On("POST", std::string(HalvexInGameEventManager::EventPath), Reply{.body = "{}"});
        server.On("POST", std::string(ComManager::PlayTimePath), Reply{.body = "{}"});
        Time::SetUtcSource([this] { return utc; });
    }

    void Boot() { GameObject::Create("studio").Add<HalvexPlatformManager>(); }

    std::vector<Json> Posted(std::string_view path) {
        std::vector<Json> bodies;
        for (const Received& request : server.Requests())
            if (request.path == path) bodies.push_back(ParseJson(request.body));
        return bodies;
    }

    LoopbackServer server;
    std::int64_t utc = Start;
};

TEST_F(StudioTest, LevelEventsGoOutInBatchesWithTheStudioKey) {
    Boot();
    StoredSettings::SetInt("CURRENT_LEVEL", 3);
    HalvexInGameEventManager::LevelStarted();
    HalvexInGameEventManager::LevelCompleted("won");
    ASSERT_TRUE(AwaitRealWork([&] { return !Posted(HalvexInGameEventManager::EventPath).empty(); }));
    const Json batch = Posted(HalvexInGameEventManager::EventPath)[0];
    EXPECT_EQ(batch["AppId"], "studio-app");
    EXPECT_EQ(batch["UserId"], StoredSettings::GetString("ID"));
    EXPECT_EQ(batch["UserId"].get<std::string>().size(), 36u);
    EXPECT_EQ(batch["Level"], 3);
    EXPECT_EQ(batch["OneTimeEvents"], (Json{"level_started#!!##!!#2023-11-14T22:13:20.0000000Z#!!#",
                                            "level_completed#!!#won#!!#2023-11-14T22:13:20.0000000Z#!!#"}));
    EXPECT_EQ(server.Requests()[0].Header("Authorization"), "Basic c3R1ZGlvOmtleQ==");
    EXPECT_EQ(server.Requests()[0].Header("Accept"), "*/*");
}

TEST_F(StudioTest, SpanningEventsKeepTheirFirstStartExpireAndFlushAtQuit) {
    Boot();
    HalvexInGameEventManager::EventStarted("shop", "open", "from menu");
    utc += 5000;
    HalvexInGameEventManager::EventStarted("shop", "again");
    HalvexInGameEventManager::EventFinished("shop", "bought", "coins");
    HalvexInGameEventManager::EventFinished("never-started");
    HalvexInGameEventManager::EventStarted("boost", "", "", 30);
    HalvexInGameEventManager::EventStarted("tutorial", "step1");
    const Json first = ParseJson(HalvexInGameEventManager::PeekBatch());
    EXPECT_EQ(first["SpanningEvents"], (Json{"shop#!!#open#!!#2023-11-14T22:13:20.0000000Z#!!#bought#!!#"
                                             "2023-11-14T22:13:20.0000000Z#!!#from menu#!!#coins"}));
    StepSeconds(31);
    ASSERT_TRUE(AwaitRealWork([&] { return Posted(HalvexInGameEventManager::EventPath).size() >= 2; }));
    const Json expired = Posted(HalvexInGameEventManager::EventPath)[1];
    EXPECT_THAT(expired["SpanningEvents"][0].get<std::string>(),
                testing::StartsWith("boost#!!##!!#2023-11-14T22:13:25.0000000Z#!!##!!#2023-11-13T22:13:25.0000000Z"
                                    "#!!##!!#Timeout after 30"));

    FrameLoop::Shutdown();
    const auto all = Posted(HalvexInGameEventManager::EventPath);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]["SpanningEvents"],
              (Json{"tutorial#!!#step1#!!#2023-11-14T22:13:25.0000000Z#!!#OnApplicationQuit#!!#"
                    "2023-11-13T22:13:25.0000000Z#!!##!!#From ComManager"}));
}

TEST_F(StudioTest, RecordsMadeOnOtherThreadsWhileBatchesGoOutAreNeverLost) {
    HalvexInGameEventManager::EventHappened("first");  // reads the stored player on this thread
    // A record lost between taking a batch and emptying the queues shows in some rounds, not in each.
    constexpr int Rounds = 10;
    constexpr int Threads = 4;
    constexpr int PerThread = 2000;
    for (int round = 0; round < Rounds; ++round) {
        std::atomic<int> running = Threads;
        std::vector<std::thread> recorders;
        for (int t = 0; t < Threads; ++t)
            recorders.emplace_back([&running, t] {
                for (int i = 0; i < PerThread; ++i)
                    HalvexInGameEventManager::EventHappened("tap", fmt::format("{}-{}", t, i));
                --running;
            });
        while (running > 0) {
            HalvexInGameEventManager::ConsumeQueues();
            Step();
        }
        for (std::thread& recorder : recorders) recorder.join();
    }
    HalvexInGameEventManager::ConsumeQueues();

    const auto sent = [&] {
        std::size_t count = 0;
        for (const Json& batch : Posted(HalvexInGameEventManager::EventPath)) count += batch["OneTimeEvents"].size();
        return count;
    };
    constexpr std::size_t Recorded = Rounds * Threads * PerThread + 1;
    EXPECT_TRUE(AwaitRealWork([&] { return sent() >= Recorded; }));
    EXPECT_EQ(sent(), Recorded);
}

TEST_F(StudioTest, PlayTimeCountsRealFocusedTimeWhateverTheWallClockDoes) {
    Boot();
    EXPECT_THAT(*ReadFile(DataFolder() / "stored_settings.json"), testing::HasSubstr(StoredSettings::GetString("ID")));
    StepSeconds(2);
    utc += 3'600'000;  // the wall clock is set forward an hour
    FrameLoop::SetFocus(false);
    ASSERT_TRUE(AwaitRealWork([&] { return !Posted(ComManager::PlayTimePath).empty(); }));
    const Json report = Posted(ComManager::PlayTimePath)[0];
    EXPECT_NEAR(ParseInt(report["milli_seconds"].get<std::string>()).value(), 2000, 20);
    EXPECT_EQ(report["os_type"], "android");
    EXPECT_EQ(report["app_id"], "studio-app");
    EXPECT_EQ(report["player_id"], StoredSettings::GetString("ID"));

    FrameLoop::SetFocus(true);
    bool isEnabled = false;
    ComManager::SetEnabledSwitch([&isEnabled] { return isEnabled; });
    FrameLoop::SetFocus(false);
    Step(30);
    EXPECT_EQ(Posted(ComManager::PlayTimePath).size(), 1u);
}

TEST_F(StudioTest, WithoutStudioSettingsNeitherReporterStarts) {
    platform::Settings settings = platform::Settings::Current();
    settings.studio.reset();
    platform::Settings::Use(settings);
    Boot();
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Platform settings is null")));
    EXPECT_EQ(ComManager::Instance(), nullptr);
    EXPECT_TRUE(StoredSettings::GetString("ID").empty());
    FrameLoop::SetFocus(false);
    Step(30);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace test
