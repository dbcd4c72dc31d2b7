/*
 * Feeds JSON texts to the configuration store and to the open response, then reads them back
 * through typed getters, so the parsing rules are fixed by example. The store is one shared
 * instance: the configuration tests fill it before reading, and a later fill adds to what is
 * there. A fill can also be split in two, where Read works out an Update from a base without
 * touching the store and Apply takes it over afterwards. The open response is checked for its
 * defaults and for what its loggable form leaves out.
 */
#include "publisher/core/open_response.h"
#include "publisher/core/remote_config.h"

#include "support/engine_test.h"

#include <thread>

namespace test {
namespace {

using namespace publisher;
using RemoteConfigTest = EngineTest;

TEST_F(RemoteConfigTest, TypedReadsGiveTheValueOrTheDefault) {
    RemoteConfig& config = RemoteConfig::GetInstance();
    // Keys and values are paired by position, and the values are texts that the getters convert on
    // reading.
    config.Init(R"json({"tag":"green","data":{"keys":["a","b","f","c","t","n","p","e"],
                   "values":["1","x","2.5","2,5"," TRUE ","-7","(1,000.5)",""]}})json");
    EXPECT_EQ(config.GetTag(), "green");
    EXPECT_EQ(config.GetInt("a", 5), 1);
    EXPECT_EQ(config.GetInt("b", 5), 5);
    // "1" does not count as a boolean, so each call gives back its own default; a single call
    // could not tell that apart from a real reading.
    EXPECT_TRUE(config.GetBool("a", true));
    EXPECT_FALSE(config.GetBool("a", false));
    EXPECT_TRUE(config.GetBool("t", false));
    EXPECT_FLOAT_EQ(config.GetFloat("f", 0), 2.5f);
    // A comma is dropped as a group separator and is not a decimal point, so "2,5" reads as 25.
    EXPECT_FLOAT_EQ(config.GetFloat("c", 0), 25);
    EXPECT_EQ(config.GetLong("n", 0), -7);
    // Round brackets mean a negative number: "(1,000.5)" loses its comma and becomes -1000.5.
    EXPECT_DOUBLE_EQ(config.GetDouble("p", 0), -1000.5);
    // An empty value is still a value for Get; the default is for keys that are absent.
    EXPECT_EQ(config.Get("e", "default"), "");
    EXPECT_EQ(config.Get("missing", "default"), "default");
    EXPECT_DOUBLE_EQ(config.GetDouble("b", 3), 3);
}

TEST_F(RemoteConfigTest, LaterConfigurationsAddToEarlierOnesAndBadTextsChangeNothing) {
    RemoteConfig& config = RemoteConfig::GetInstance();
    config.Init(R"({"tag":"one","data":{"keys":["a","b"],"values":["1","2"]}})");
    config.Init(R"({"tag":"two","data":{"keys":["b"],"values":["3"]}})");
    EXPECT_EQ(config.Get("a", ""), "1");
    EXPECT_EQ(config.Get("b", ""), "3");

    // The third text is valid JSON with the wrong kind of "keys". Its tag must not stick either,
    // so a text is taken whole or not at all.
    for (const std::string_view bad : {"", "not json", R"({"tag":"three","data":{"keys":"a"}})"}) config.Init(bad);
    EXPECT_EQ(config.GetTag(), "two");
    EXPECT_EQ(config.Get("a", ""), "1");

    // Three keys meet two values: c gets "5", d has null and is stored as an empty text, and e has
    // nothing at its position and is not stored.
    config.Init(R"({"tag":"four","data":{"keys":["c","d","e"],"values":["5",null]}})");
    EXPECT_EQ(config.Get("c", ""), "5");
    EXPECT_EQ(config.Get("d", "none"), "");
    EXPECT_FALSE(config.Has("e"));
}

TEST_F(RemoteConfigTest, AReadMadeAsideIsTakenWholeAndKeepsWhatTheStoreGainedMeanwhile) {
    RemoteConfig& config = RemoteConfig::GetInstance();
    config.Init(R"({"tag":"one","data":{"keys":["a","b"],"values":["1","2"]}})");
    const auto before = config.Current();
    RemoteConfig::Update update;
    // The base is captured by value before the thread runs, and join ends the thread before update
    // is read.
    std::thread([&update, base = config.Current()] {
        update = RemoteConfig::Read(base, R"({"tag":"two","data":{"keys":["b","c"],"values":["3","4"]}})");
    }).join();
    EXPECT_EQ(config.Get("b", ""), "2") << "nothing of a read shows before it is taken";

    // Changes the store after the read took its base. Applying the read must then overwrite b,
    // from "6" to "3", and still keep d, which the base never had.
    config.InitValues({{"d", "5"}, {"b", "6"}}, "meanwhile");
    config.Apply(std::move(update));
    EXPECT_EQ(config.GetTag(), "two");
    for (const auto& [key, value] : {std::pair{"a", "1"}, {"b", "3"}, {"c", "4"}, {"d", "5"}})
        EXPECT_EQ(config.Get(key, ""), value) << key;
    EXPECT_EQ(before->at("b"), "2") << "variables once handed out never change";
    EXPECT_EQ(before->count("c"), 0u);

    config.Apply(RemoteConfig::Read(config.Current(), "not json"));
    EXPECT_EQ(config.Get("c", ""), "4");
}

TEST_F(RemoteConfigTest, OpenResponseTakesNullSectionsAsDefaultsAndKeepsNetworkKeysOutOfTheLog) {
    const auto response = FromJsonText<OpenResponse>(
        R"({"user_id":"u1","ad_config":{"networks":{"network_a_sdk_key":"KEY-123"},
            "parameters":[{"key":"units","value":"a, b"},{"key":"units","value":"c"}]},
            "internal_config":null,"mirror_data":null,"compliance":{"blocked":{"is_blocked":true}}})");
    EXPECT_EQ(response.user_id, "u1");
    EXPECT_TRUE(response.internal_config.monitoring_enabled);
    EXPECT_FLOAT_EQ(response.internal_config.focus_interval, 300);
    EXPECT_TRUE(response.mirror_data.empty());
    EXPECT_TRUE(response.compliance.IsBlocked());
    // The key appears twice and the first entry wins. Its value is split at the comma without
    // trimming, hence the blank in " b".
    EXPECT_THAT(response.ad_config.GetList("units", {}), testing::ElementsAre("a", " b"));
    EXPECT_THAT(response.ad_config.GetList("other", {"z"}), testing::ElementsAre("z"));

    EXPECT_THAT(response.ToLoggableJson(), testing::Not(testing::HasSubstr("KEY-123")));
    // The full text, unlike the loggable one, must keep the network key, or it would be lost on a
    // round trip.
    const auto again = FromJsonText<OpenResponse>(ToJsonText(response));
    EXPECT_EQ(again.ad_config.networks->network_a_sdk_key, "KEY-123");
    EXPECT_EQ(ToJsonText(again), ToJsonText(response));
}

}  // namespace
}  // namespace test
