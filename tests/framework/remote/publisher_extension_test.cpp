/*
 * Checks how remote values are read, converted and remembered, and how event parameters are
 * limited in number. The configuration carries its values as text, and each typed getter converts
 * that text or falls back to the caller's default. The result of the first read is kept, so tests
 * that change the configuration also show which reads came before.
 */
#include "framework/remote/halvex_params.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "publisher/core/remote_config.h"
#include "support/engine_test.h"

namespace test {
namespace {

using framework::PublisherExtension;

using PublisherExtensionTest = EngineTest;

// Takes a whole configuration document, in which keys and values are parallel lists matched by
// position.
void Configure(std::string_view keysAndValues) {
    publisher::RemoteConfig::GetInstance().Init(keysAndValues);
}

// Values are kept per key and per type, defaults included. Speed was first read as an integer at
// 12 and stays so after the change to 30, while its first read as a float gives 30. The second
// configuration does not mention name, yet its earlier value is still found.
TEST_F(PublisherExtensionTest, FirstReadFixesTheValueWithItsCallersDefault) {
    EXPECT_EQ(PublisherExtension::GetRemoteInt("absent", 5), 5);
    EXPECT_EQ(PublisherExtension::GetRemoteInt("absent", 7), 5);

    Configure(R"({"tag":"t","data":{"keys":["speed","name"],"values":["12","ball"]}})");
    EXPECT_EQ(PublisherExtension::GetRemoteInt("speed", 1), 12);
    EXPECT_EQ(PublisherExtension::GetRemoteString("speed", ""), "12");
    Configure(R"({"tag":"t","data":{"keys":["speed"],"values":["30"]}})");
    EXPECT_EQ(PublisherExtension::GetRemoteInt("speed", 1), 12);
    EXPECT_EQ(PublisherExtension::GetRemoteFloat("speed", 1), 30);
    EXPECT_EQ(PublisherExtension::GetRemoteString("name", "x"), "ball");
}

// Were the first default kept, the second call would return true.
TEST_F(PublisherExtensionTest, EmptyKeyGivesEachCallersDefaultAndKeepsNothing) {
    EXPECT_TRUE(PublisherExtension::GetRemoteBool("", true));
    EXPECT_FALSE(PublisherExtension::GetRemoteBool("", false));
}

// The text 1e999 is too large for a float and for a long, so both getters return their default;
// 0.5 shows that ordinary numbers pass.
TEST_F(PublisherExtensionTest, NumbersThatAreNotFiniteOrDoNotParseGiveTheDefault) {
    Configure(
        R"({"tag":"t","data":{"keys":["nan","inf","huge","word","half"],"values":["NaN","Infinity","1e999","fast","0.5"]}})");
    EXPECT_EQ(PublisherExtension::GetRemoteFloat("nan", 2), 2);
    EXPECT_EQ(PublisherExtension::GetRemoteFloat("inf", 2), 2);
    EXPECT_EQ(PublisherExtension::GetRemoteFloat("huge", 2), 2);
    EXPECT_EQ(PublisherExtension::GetRemoteFloat("word", 2), 2);
    EXPECT_EQ(PublisherExtension::GetRemoteFloat("half", 2), 0.5f);
    EXPECT_EQ(PublisherExtension::GetRemoteLong("huge", 3), 3);
}

// The keys are compared with literal text, including odd capitals, because a changed letter would
// no longer match the configured key.
TEST_F(PublisherExtensionTest, KeysAreSpeltAsTheBackendExpects) {
    EXPECT_EQ(framework::RemoteKeys::StoreForceOpenLevelKeys, "v1_store_force_open_level_Keys");
    EXPECT_EQ(framework::GenericEventKeys::OnDeathZPos, "death_zPos");
    EXPECT_EQ(framework::MonetizationRemoteKeys::DelayFirstLoadingDuration, "mt_delay_first_loading_duration");
    // With nothing configured every value is its built-in default.
    EXPECT_EQ(PublisherExtension::GetRemoteInt(framework::RemoteKeys::AlternativeBonusPodiumReward,
                                               framework::DefaultValueKeys::AlternativeBonusPodiumReward),
              1000);
}

// The loop fills four places and its fifth value is refused. Setting s0 again is refused too, as
// the string list is full, which makes two error lines and leaves its old value. The integer list
// has room, so the second count replaces the first.
TEST_F(PublisherExtensionTest, FifthValueOfATypeIsRefusedWithAnErrorLine) {
    auto params = framework::HalvexParams::New();
    for (int i = 0; i < 5; ++i) params.Set("s" + std::to_string(i), "v");
    params.Set("s0", "changed").Set("count", 3).Set("count", 4);
    ASSERT_EQ(params.stringVals.size(), 4u);
    EXPECT_EQ(params.stringVals[0].second, "v");
    EXPECT_EQ(params.intVals.size(), 1u);
    EXPECT_EQ(params.intVals[0].second, 4);
    EXPECT_EQ(std::ranges::count(logLines, "You cannot set more than 4 string values for event parameters."), 2);
}

}  // namespace
}  // namespace test
