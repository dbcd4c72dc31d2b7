/*
 * Checks when the rate-us logic asks the player, judged by the events that reach a loopback
 * backend. A test starts the SDK, sets remote values, and only then calls InitRateUs, after which
 * completed levels or passing time lead to events. The helpers turn the signed requests into maps
 * of text and use a marker event to tell when the backend has received what was sent. Engine time
 * is stepped, while the arrival of requests is awaited in real time.
 */
#include "ads/wrapper/rate_us.h"

#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_log.h"
#include "publisher/events/tundrel.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using ads::RateUs;
using publisher::Tundrel;

/// The rate-us rules against the SDK on a loopback backend, where their events arrive.
class RateUsTest : public PublisherTest {
protected:
    /// Sets the remote values over what the backend gave.
    static void Remote(const Json& values) {
        // The payload holds two parallel arrays in which a key and its value share an index: {"a":
        // "0"} becomes {"data": {"keys": ["a"], "values": ["0"]}}.
        Json keys = Json::array(), texts = Json::array();
        for (const auto& [key, value] : values.items()) {
            keys.push_back(key);
            texts.push_back(value);
        }
        publisher::RemoteConfig::GetInstance().Init(DumpJson({{"data", {{"keys", keys}, {"values", texts}}}}));
    }

    void CompleteLevel(int level) {
        Tundrel::LevelStarted(level, "");
        Tundrel::LevelCompleted(level, "");
    }

    /// Each rate-us event that arrived, as its text parameters, with "type" and "level" among them.
    std::vector<std::map<std::string, std::string>> Arrived() const {
        std::vector<std::map<std::string, std::string>> found;
        for (const SignedRequest& request : backend.Signed("/v3/event")) {
            // Requests whose body is no object are skipped first, since reading a type from them
            // would fail.
            if (!request.body.is_object() || !request.body["type"].get<std::string>().starts_with("RateUsEvent"))
                continue;
            std::map<std::string, std::string>& texts = found.emplace_back();
            texts["type"] = request.body["type"];
            texts["level"] = std::to_string(request.body["level"].get<int>());
            // An event carries its text parameters in numbered pairs, key_string1 with
            // value_string1 up to 8. A pair whose key is missing or null is passed over.
            for (int i = 1; i <= 8; ++i)
                if (const Json& key = request.body["key_string" + std::to_string(i)]; key.is_string())
                    texts[key] = request.body["value_string" + std::to_string(i)];
        }
        return found;
    }

    /// Waits until that many rate-us events arrived, and for a later event, so that any extra one would be there too.
    std::vector<std::map<std::string, std::string>> AwaitArrived(std::size_t count) {
        EXPECT_TRUE(AwaitRealWork([&] { return Arrived().size() >= count; })) << Arrived().size();
        // Sent after everything under test, so that once it has arrived, rate-us events sent
        // before it are expected to be there too.
        Tundrel::Event("marker", 0);
        EXPECT_TRUE(AwaitRealWork([&] {
            return std::ranges::any_of(backend.Signed("/v3/event"),
                                       [](const SignedRequest& request) { return request.body["type"] == "marker"; });
        }));
        return Arrived();
    }

    RateUs rateUs;
};

TEST_F(RateUsTest, StaysOffUnlessEnabledBeforeItStarts) {
    ASSERT_TRUE(Start());
    // A delay and a first level of 0 remove the other reasons not to ask, which leaves the switch
    // as the one under test.
    Remote({{"vorneth_rate_us_first_delay", "0"}, {"vorneth_rate_us_first_level_to_display", "0"}});
    // The level is opened to Debug before the start, because the test looks for the message that
    // InitRateUs logs.
    publisher::TundrelLog::UpdateLogLevel(publisher::TundrelLogLevel::Debug);
    rateUs.InitRateUs();
    EXPECT_TRUE(std::ranges::any_of(
        logLines, [](const std::string& line) { return line.ends_with("Rate Us disabled via remote config"); }));
    CompleteLevel(12);
    // With a count of 0 the first wait ends at once. It is the marker's arrival that gives the
    // empty list its meaning.
    EXPECT_TRUE(AwaitArrived(0).empty());
}

TEST_F(RateUsTest, LevelBasedAsksOnceTheFirstDelayIsOverAndPastTheFirstLevel) {
    ASSERT_TRUE(Start());
    Remote({{"vorneth_rate_us_first_delay", "3"},
            {"vorneth_rate_us_first_level_to_display", "10"},
            {"vorneth_rate_us_display_interval", "0"}});
    // Must be set before InitRateUs, which otherwise leaves the feature off, as the test above
    // shows.
    rateUs._isRateUsEnabled = true;
    rateUs.InitRateUs();
    // Three attempts: level 11 while the delay of 3 seconds still runs, level 10 after it, and
    // level 11 after it. Only the last one asks, because the level has to be past 10 and not just
    // equal to it.
    CompleteLevel(11);
    StepSeconds(5);
    CompleteLevel(10);
    CompleteLevel(11);

    const auto arrived = AwaitArrived(3);
    ASSERT_GE(arrived.size(), 3u);
    // The first row reports the level as not ready although 11 is past 10, so that flag stays
    // False while the timer is not ready. Empty flags in the last row mean that they are not
    // compared.
    const std::tuple<std::string, std::string, std::string, std::string> expected[] = {
        {"RateUsEvent_NotShowCalled", "11", "False", "False"},
        {"RateUsEvent_NotShowCalled", "10", "False", "True"},
        {"RateUsEvent_ShowCalled", "11", "", ""},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto& [type, level, isLevelReady, isTimerReady] = expected[i];
        EXPECT_EQ(arrived[i].at("type"), type) << i;
        EXPECT_EQ(arrived[i].at("level"), level) << i;
        if (isLevelReady.empty()) continue;
        EXPECT_EQ(arrived[i].at("is_level_ready"), isLevelReady) << i;
        EXPECT_EQ(arrived[i].at("is_timer_ready"), isTimerReady) << i;
    }
    EXPECT_EQ(arrived.size(), 3u);
}

TEST_F(RateUsTest, IncrementalAsksOnEachIntervalAndOnlyOnceWithoutOne) {
    ASSERT_TRUE(Start());
    // The first ask comes 5 seconds after the start. In 26 seconds an interval of 10 gives asks at
    // 5, 15 and 25, which makes three. An interval of zero or below means no repeat, so one ask
    // remains.
    const std::pair<const char*, std::size_t> cases[] = {{"10", 3}, {"0", 1}, {"-5", 1}};
    for (const auto& [interval, asks] : cases) {
        SCOPED_TRACE(interval);
        // The backend keeps the events of the earlier cases, so each case counts from what was
        // already there.
        const std::size_t before = Arrived().size();
        Remote({{"vorneth_rate_us_display_logic", "incremental"},
                {"vorneth_rate_us_first_delay", "0"},
                {"vorneth_rate_us_first_display_after_start", "5"},
                {"vorneth_rate_us_display_interval", interval}});
        auto incremental = std::make_unique<RateUs>();
        incremental->_isRateUsEnabled = true;
        incremental->InitRateUs();
        StepSeconds(26);
        // The instance is gone before the next case starts, so that the cases do not overlap.
        incremental.reset();
        const auto arrived = AwaitArrived(before + asks);
        EXPECT_EQ(arrived.size() - before, asks);
        for (std::size_t i = before; i < arrived.size(); ++i)
            EXPECT_EQ(arrived[i].at("type"), "RateUsEvent_ShowCalled");
    }
}

}  // namespace
}  // namespace test
