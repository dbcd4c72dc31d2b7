#include "support/social_test.h"

#include "engine/core/stored_settings.h"
#include "platform/settings.h"
#include "publisher/core/remote_config.h"
#include "social/core/social.h"

namespace test {
namespace {

using namespace social;

constexpr std::string_view StoredPlayerKey = "SocialDataStorePlayerDataStoreKey";

/// Counts the outcomes of `Social::Init` and the starts of team chat, with chat switched on.
class ProfileTest : public SocialTest {
protected:
    ProfileTest() {
        publisher::RemoteConfig::GetInstance().Init(R"({"data":{"keys":["tundrel_chat_enabled"],"values":["true"]}})");
        Social::SetChatStarter([this] { ++chatStarts; });
        Social& social = Social::Instance();
        social.OnInitializeCallback = [this] { ++started; };
        social.OnInitializeFailedCallback = [this](const std::string& error) { failures.push_back(error); };
    }

    void Init(TundrelEnvironment environment = TundrelEnvironment::Production) {
        const int before = started + static_cast<int>(failures.size());
        Social::Instance().Init(SocialConfig(environment));
        EXPECT_TRUE(AwaitRealWork([&] { return started + static_cast<int>(failures.size()) > before; }));
    }

    void Offline() {
        platform::Settings settings = platform::Settings::Current();
        settings.hosts.social = refusing.Url();
        platform::Settings::Use(settings);
    }

    RefusingPort refusing;
    int started = 0;
    int chatStarts = 0;
    std::vector<std::string> failures;
};

TEST_F(ProfileTest, AFirstLaunchWithoutNetworkFails) {
    Offline();
    Init();
    EXPECT_EQ(started, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(failures[0].empty()) << "the transport's own text";
    EXPECT_EQ(chatStarts, 0);
    EXPECT_FALSE(StoredSettings::HasKey(StoredPlayerKey));
}

TEST_F(ProfileTest, ALaterLaunchWithoutNetworkStartsFromTheStoredProfile) {
    StoredSettings::SetString(StoredPlayerKey, R"({"social_id":"me","player_name":"Ann"})");
    Offline();
    Init();
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(chatStarts, 1);
    EXPECT_FALSE(Social::Instance().IsInitialized()) << "the next start asks the backend again";
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Ann");
}

TEST_F(ProfileTest, TheReplyIsStoredAndASecondStartOnlySwitchesTheEnvironment) {
    EXPECT_EQ(Social::Instance().GetPlayer().profilePicture, "") << "never missing in a copy";
    server.On("/player", Reply{.body = R"({"social_id":"me","player_name":"Ann","team":{"team_id":"t1"}})"});
    Init();
    ASSERT_EQ(started, 1);
    EXPECT_TRUE(Social::Instance().IsInitialized());
    EXPECT_NE(StoredSettings::GetString(StoredPlayerKey).find(R"("social_id":"me")"), std::string::npos);

    Init(TundrelEnvironment::Development);
    EXPECT_THAT(failures, testing::ElementsAre("Multiple init requested"));
    devServer.On("/player/save", Reply{.status = 201, .body = R"({"social_id":"other"})"});
    Outcome updated;
    Player changed = Social::Instance().GetPlayer();
    changed.playerName = "Bea";
    Social::Instance().UpdatePlayer(changed, updated.Success(), updated.Error(), updated.Error());
    ASSERT_TRUE(AwaitRealWork([&] { return updated.IsDone(); }));
    EXPECT_EQ(updated.successes, 1);
    EXPECT_EQ(devServer.Requests("/player/save").size(), 1u) << "the development table from then on";
    EXPECT_EQ(Social::Instance().GetPlayer().playerName, "Ann") << "201 stores nothing, and never the submission";
}

TEST_F(ProfileTest, AnErrorStatusFailsWithTheBodysMessageAndAThrowingHostHearsOnce) {
    server.On("/player", Reply{.status = 403, .body = R"({"error_code":3,"msg":"banned"})"});
    Init();
    EXPECT_THAT(failures, testing::ElementsAre("banned"));

    server.On("/player", Reply{.body = R"({"social_id":"me"})"});
    Social::Instance().OnInitializeCallback = [this] {
        ++started;
        throw std::runtime_error("host fault");
    };
    Init();
    SettleTransfers();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(failures.size(), 1u) << "the error path does not run as well";
    expectedErrors = 1;
}

TEST_F(ProfileTest, OtherPlayersAreCachedButEmptyRepliesAreNot) {
    std::atomic<int> asked = 0;
    server.On("/player/p1/detail", [&](const Received&) {
        return Reply{.body = ++asked == 1 ? "" : R"({"social_id":"p1","player_name":"Cy"})"};
    });
    const auto lookUp = [&](std::string id, bool forceRefresh) {
        Outcome outcome;
        std::string name;
        Social::Instance().GetPlayer(
            id,
            [&](Player player) {
                name = player.playerName.value_or("?");
                ++outcome.successes;
            },
            outcome.Error(), outcome.Error(), forceRefresh);
        EXPECT_TRUE(AwaitRealWork([&] { return outcome.IsDone(); }));
        return outcome.successes ? name : "error: " + outcome.error;
    };
    EXPECT_EQ(lookUp("p1", false), "error: Response is null");
    EXPECT_EQ(lookUp("p1", false), "Cy");
    EXPECT_EQ(lookUp("p1", false), "Cy");
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(lookUp("p1", true), "Cy");
    EXPECT_EQ(asked, 3);
    for (const char* unsafe : {".", ".."}) EXPECT_THAT(lookUp(unsafe, false), testing::StartsWith("error: "));
    SettleTransfers();
    EXPECT_EQ(server.AllRequests().size(), 3u) << "nothing sent for an unsafe id";
}

}  // namespace
}  // namespace test
