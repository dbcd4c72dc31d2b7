/*
 * Tests reading the settings file: accepted values, the message for a bad field, and the offline
 * settings that stand in when there is no file. The main rule is that an address must be encrypted
 * unless its host is this machine itself; it is checked both through whole files and directly on
 * single addresses.
 */
#include "platform/settings.h"

#include "engine/net/http.h"
#include "support/engine_test.h"

namespace test {
namespace {

using platform::Settings;
using SettingsTest = EngineTest;

TEST_F(SettingsTest, ReadsTheExampleAndAcceptsPlainHttpOnLoopbackOnly) {
    const auto example = Settings::Read(Path(TALLYBALL_SOURCE_DIR) / "settings.example.json");
    EXPECT_EQ(example.hosts.api, "https://api.example.com");
    ASSERT_TRUE(example.studio);
    EXPECT_EQ(example.studio->app_id, "your-studio-app-id");
    EXPECT_FALSE(example.IsOffline());

    const Path path = dataFolder.path / "settings.json";
    ReplaceFile(path, R"({"game_id":"g","game_secret":"s","hosts":{"api":"http://127.0.0.1:8080/",
                         "studio":"http://localhost:9","chat":"ws://[::1]:7"},"local_ads":{"fill":false}})");
    const auto local = Settings::Read(path);
    // The base ends in a slash and the path begins with one, yet the joined address holds only
    // one.
    EXPECT_EQ(Settings::Url(local.hosts.api, "/v3/open"), "http://127.0.0.1:8080/v3/open");
    EXPECT_FALSE(local.local_ads.fill);
    // A section may be given in part: display is not in the file and keeps its default.
    EXPECT_TRUE(local.local_ads.display);
    EXPECT_FALSE(local.studio) << "a file without a studio section has none";
    EXPECT_TRUE(Settings::Offline().studio) << "offline the build's empty studio values stand";
}

TEST_F(SettingsTest, ABadFileNamesTheField) {
    // Each message starts with the name of the field, dotted when it sits in a section. A misspelt
    // name such as apl is refused rather than ignored, so a typing error cannot leave a default in
    // force unnoticed.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"game_secret":"s"})", "game_id is missing"},
        {R"({"game_id":" ","game_secret":"s"})", "game_id must not be empty"},
        {R"({"game_id":"g","game_secret":"s","hosts":{"api":"http://api.example.com"}})",
         "hosts.api must be an https address, or http on loopback"},
        {R"({"game_id":"g","game_secret":"s","hosts":{"studio":"ftp://127.0.0.1"}})", "hosts.studio must be"},
        {R"({"game_id":"g","game_secret":"s","hosts":{"chat":"ws://chat.example.com"}})",
         "hosts.chat must be a wss address, or ws on loopback"},
        {R"({"game_id":"g","game_secret":"s","hosts":{"api":"http://127.0.0.1.evil.com@x"}})", "hosts.api must be"},
        {R"({"game_id":"g","game_secret":"s","hosts":{"api":"http://127.attacker.com"}})", "hosts.api must be"},
        {R"({"game_id":"g","game_secret":"s","hosts":{"apl":"https://a.b"}})", "hosts.apl is not a known field"},
        {R"({"game_id":"g","game_secret":"s","local_ads":{"revenue":"a lot"}})", "local_ads.revenue must be"},
    };
    const Path path = dataFolder.path / "settings.json";
    for (const auto& [text, message] : cases) {
        ReplaceFile(path, text);
        EXPECT_THAT([&] { Settings::Read(path); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr("settings.json: " + message)));
    }
    // A missing file raises another kind of error than a malformed one.
    EXPECT_THROW(Settings::Read(dataFolder.path / "missing.json"), FileError);
}

TEST_F(SettingsTest, PlainAddressesMustNameLoopbackItselfNotAHostThatLooksLikeIt) {
    const std::pair<std::string_view, bool> cases[] = {
        {"http://127.0.0.1:8080/", true},
        {"http://127.255.255.254", true},
        {"http://localhost:9/v3", true},
        {"http://LocalHost", true},
        {"http://[::1]:7/", true},
        {"ws://127.0.0.1:1/ws", true},
        {"http://127.attacker.com", false},
        {"http://127.0.0.1.attacker.com/", false},
        {"http://127.0.0.1evil:80", false},
        {"http://localhost.attacker.com", false},
        {"http://localhost.", false},
        {"http://[::2]/", false},
        {"http://[::1.attacker.com]/", false},
        {"http://128.0.0.1", false},
        {"ws://127.attacker.com/ws", false},
        {"https://127.attacker.com", true},
    };
    // The second argument tells whether a web socket address is expected, and is taken from the
    // scheme of the case.
    for (const auto& [url, isAccepted] : cases)
        EXPECT_EQ(platform::IsAcceptableBase(url, url.starts_with("ws")), isAccepted) << url;
}

TEST_F(SettingsTest, WithoutAFileRequestsFailAtOnceOnTheBuildsOwnIdentity) {
    const Settings& offline = Settings::Current();
    EXPECT_TRUE(offline.IsOffline());
    EXPECT_EQ(offline.game_secret.size(), 64u);
    EXPECT_EQ(offline.game_secret, Settings::Offline().game_secret);
    EXPECT_FALSE(offline.game_id.empty());

    const auto request = Http::Post(Settings::Url(offline.hosts.api, "/v3/open"), "{}");
    // No step has run yet, so the request must already have failed inside the post call instead of
    // waiting for the network.
    ASSERT_TRUE(request.IsDone());
    EXPECT_TRUE(request.Result().IsTransportError());
}

}  // namespace
}  // namespace test
