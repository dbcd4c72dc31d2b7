/*
 * Sets up the social client's core against two loopback servers, and at the end drains its
 * transfers before asking whether either server saw a badly signed POST. The settings and the
 * native controller are put in place before the core is created.
 */
#include "support/social_test.h"

#include "platform/local/local_native_controller.h"
#include "platform/settings.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/core/tundrel_log.h"

namespace test {

SocialTest::SocialTest() {
    platform::Settings settings = platform::Settings::Offline();
    settings.game_id = GameId;
    settings.game_secret = GameSecret;
    settings.hosts.social = server.Host();
    settings.hosts.social_dev = devServer.Host();
    platform::Settings::Use(settings);
    platform::InstallNativeController(std::make_unique<platform::LocalNativeController>());
    auto& core = GameObject::Create("sdk").Add<publisher::TundrelCore>();
    // After the core, which applies the last run's level when it is made.
    publisher::TundrelLog::UpdateLogLevel(publisher::TundrelLogLevel::Debug);
    // The id and secret are the ones both servers were built with; another pair would be answered
    // with 401.
    core.userId = UserId;
    core.gameID = GameId;
    core.gameSecret = GameSecret;
    Step();
}

SocialTest::~SocialTest() {
    platform::InstallNativeController(nullptr);
}

void SocialTest::TearDown() {
    // First, since a transfer still under way could add to the counts read next.
    SettleTransfers();
    EXPECT_EQ(server.BadSignatures() + devServer.BadSignatures(), 0) << "requests that were not signed";
    EngineTest::TearDown();
}

void SocialTest::SettleTransfers() {
    // Waits for the transfers themselves; the steps after it run the frames that hand their
    // results on.
    EXPECT_TRUE(AwaitRealWork([] { return engine::Http::ActiveCount() == 0; }));
    Step(2);
}

bool SocialTest::HasLogged(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

engine::Json SocialTest::BodyOf(const Received& request) {
    return engine::ParseJson(request.body);
}

}  // namespace test
