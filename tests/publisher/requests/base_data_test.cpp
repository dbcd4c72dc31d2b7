/*
 * Checks the data sent in request bodies and what happens to posts at shutdown. Bodies are built
 * from the running core, so a test starts the SDK before creating them; the time zone test needs
 * only its formatting function.
 */
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "publisher/requests/base_data.h"

#include "engine/scene/frame_loop.h"
#include "support/publisher_test.h"

#include <chrono>

namespace test {
namespace {

using namespace publisher;
using BaseDataTest = PublisherTest;

TEST_F(BaseDataTest, BodiesShareTheSessionAndCountTheirOrder) {
    ASSERT_TRUE(Start());
    const SessionData session = SessionData::CreateSessionData();
    EXPECT_EQ(session.session_id, session.start_time);
    const EventData first = EventData::CreateEventData();
    const EventData second = EventData::CreateEventData();
    EXPECT_EQ(second.order, first.order + 1);
    // An event is tied to its session by the session's start time, which is also the session's id.
    EXPECT_EQ(first.session_id, Core().GetCurrentSession().start_time);
    EXPECT_EQ(first.user_id, first.tundrel_id);
    EXPECT_EQ(first.sdk_version, first.vorneth_version);
    EXPECT_EQ(first.platform, "android");
    EXPECT_EQ(first.idfv, TundrelCore::Instance()->idfv);
    EXPECT_FALSE(first.idfv->empty());

    const Json json = ToJson(first);
    // Unset fields are still written, text as null and numbers as 0, so the receiver finds the
    // same keys in each event.
    EXPECT_EQ(json["key_string3"], nullptr);
    EXPECT_EQ(json["value_int8"], 0);
    EXPECT_TRUE(json.contains("real_time_since_start_up"));
}

TEST_F(BaseDataTest, TimeZoneOffsetsAreSignedHoursMinutesSeconds) {
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {0, "00:00:00"},
        {3 * 3600, "03:00:00"},
        {-5 * 3600, "-05:00:00"},
        {5 * 3600 + 45 * 60, "05:45:00"},
        {-(9 * 3600 + 30 * 60), "-09:30:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(FormatUtcOffset(seconds), text);
}

TEST_F(BaseDataTest, QuittingGivesPostsUnderWayABoundedTimeAndKeepsTheRest) {
    ASSERT_TRUE(Start());
    // Set after Start so that it catches the report sent on quitting. At 30 seconds the reply
    // comes well after the 10 second limit, so waiting for it would fail the test.
    backend.On("/v3/session", Reply{.body = "{}", .delaySeconds = 30});
    const auto start = std::chrono::steady_clock::now();
    FrameLoop::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // Read after Shutdown has returned, since the unfinished posts must be in the file by then for
    // a later run to find.
    const auto saved = FromJsonText<QueueData>(*Utils::ReadFromFile(TundrelCore::QUEUE_DATA_FILE)).queue;
    EXPECT_TRUE(
        std::ranges::any_of(saved, [](const TundrelRequest& request) { return request.url.ends_with("/v3/session"); }));
    // Queued behind the hanging one, it did not get through either.
    EXPECT_TRUE(std::ranges::any_of(
        saved, [](const TundrelRequest& request) { return request.url.ends_with("/v3/monitoring"); }));
}

}  // namespace
}  // namespace test
