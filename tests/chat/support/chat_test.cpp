/*
 * Points both chat hosts at the loopback chat server when the fixture is built, then signs a
 * player in through a canned player reply.
 */
#include "chat/support/chat_test.h"

#include "platform/settings.h"
#include "social/core/social.h"

namespace test {

ChatTest::ChatTest() {
    platform::Settings settings = platform::Settings::Current();
    // An empty target leaves the bare scheme, host and port, with no trailing slash before the
    // path.
    settings.hosts.chat = chatServer.Url("");
    settings.hosts.chat_dev = chatServer.Url("");
    platform::Settings::Use(settings);
}

void ChatTest::SignIn(const std::string& socialId, const std::string& teamId) {
    Json player = {{"social_id", socialId}, {"player_name", "Ann"}};
    if (!teamId.empty()) player["team"] = {{"team_id", teamId}};
    server.On("/player", Reply{.body = DumpJson(player)});
    social::Social::Instance().Init(social::SocialConfig(social::TundrelEnvironment::Production));
    ASSERT_TRUE(AwaitRealWork([] { return social::Social::Instance().IsInitialized(); }));
}

}  // namespace test
