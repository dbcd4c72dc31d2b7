/*
 * Runs the studio platform against a loopback server and counts the play-time reports posted when
 * the game loses focus. The switch is set to true before the platform is built and to false after
 * the first report, and a second loss of focus must still bring a second report.
 */
#include "content/startup/startup_scene.h"

#include "engine/scene/frame_loop.h"
#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "publisher/studio/com_manager.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"

namespace test {
namespace {

using StudioPlatformTest = EngineTest;

// Keys and values are parallel lists. Doubled braces are fmt's way to write literal ones, so only
// the quoted pair takes the value.
std::string SwitchConfig(const char* value) {
    return fmt::format(R"({{"tag":"t","data":{{"keys":["mt_enable_com_manager"],"values":["{}"]}}}})", value);
}

TEST_F(StudioPlatformTest, TheGameReadsThePlayTimeSwitchOnceThroughItsCache) {
    LoopbackServer studio;
    studio.On("POST", std::string(publisher::ComManager::PlayTimePath), Reply{.body = "{}"});
    platform::Settings settings;
    settings.hosts.studio = studio.Url();
    settings.studio = platform::StudioSettings{"studio-app", "c3R1ZGlvOmtleQ=="};
    platform::Settings::Use(settings);
    publisher::RemoteConfig::GetInstance().Init(SwitchConfig("true"));
    content::BuildStudioPlatform();
    Step();
    const auto reports = [&] {
        std::size_t count = 0;
        // The comparison adds 0 or 1. The count runs over the whole test, so the second report is
        // awaited as 2.
        for (const Received& request : studio.Requests()) count += request.path == publisher::ComManager::PlayTimePath;
        return count;
    };
    FrameLoop::SetFocus(false);
    ASSERT_TRUE(AwaitRealWork([&] { return reports() == 1; }));
    // A later configuration does not turn the reporter off in this run: the first value read stands.
    publisher::RemoteConfig::GetInstance().Init(SwitchConfig("false"));
    FrameLoop::SetFocus(true);
    Step();
    FrameLoop::SetFocus(false);
    EXPECT_TRUE(AwaitRealWork([&] { return reports() == 2; }));
}

}  // namespace
}  // namespace test
