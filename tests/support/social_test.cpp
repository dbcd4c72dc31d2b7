#include "support/social_test.h"

#include "platform/settings.h"

namespace test {

SocialTest::SocialTest() {
    platform::Settings settings = platform::Settings::Offline();
    settings.game_id = GameId;
    settings.game_secret = GameSecret;
    settings.hosts.social = server.Host();
    settings.hosts.social_dev = devServer.Host();
    platform::Settings::Use(settings);
}

void SocialTest::TearDown() {
    SettleTransfers();
    EXPECT_EQ(server.BadSignatures() + devServer.BadSignatures(), 0) << "requests that were not signed";
    EngineTest::TearDown();
}

void SocialTest::SettleTransfers() {
    EXPECT_TRUE(AwaitRealWork([] { return engine::Http::ActiveCount() == 0; }));
    Step(2);
}

engine::Json SocialTest::BodyOf(const Received& request) {
    return engine::ParseJson(request.body);
}

}  // namespace test
