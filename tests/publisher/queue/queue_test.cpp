/*
 * Follows requests through the failed queue: when they are due again, how they are posted, and how
 * they survive on disk. The tests fill _failedQueue directly or through FailedRequest, run
 * ProcessQueues, SaveQueues or RebuildQueue, or lose and regain focus, and then compare what is
 * left in memory, in the queue file and with the native side. The rule they share is that a
 * request is neither lost nor sent twice.
 */
#include "publisher/core/tundrel_core.h"
#include "publisher/core/utils.h"
#include "publisher/events/tundrel.h"

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/scene/frame_loop.h"
#include "platform/local/local_native_controller.h"
#include "support/publisher_test.h"

namespace test {
namespace {

using namespace publisher;
using QueueTest = PublisherTest;

// A fixed time in milliseconds, so that due times can be tested to the millisecond.
constexpr std::int64_t Now = 1'700'000'000'000;

// By default the last try is a minute old, longer than the longest delay of 32 seconds, so such a
// request is due whatever its try count. The name goes into the body's type, where Names finds it
// again.
TundrelRequest Failed(std::string name, int tryCount = 0, std::int64_t lastTry = Now - 60'000,
                      std::string url = "http://127.0.0.1:9/v3/event") {
    TundrelRequest request(std::move(url), Json{{"type", name}});
    request.tryCount = tryCount;
    request.lastTryTS = lastTry;
    return request;
}

std::vector<std::string> Names(const std::vector<TundrelRequest>& requests) {
    std::vector<std::string> names;
    names.reserve(requests.size());
    for (const TundrelRequest& request : requests) names.push_back(ParseJson(request.data).value("type", ""));
    return names;
}

TEST_F(QueueTest, RetryDelayDoublesAndWrapsAfterSixTries) {
    // The delay is 1000 ms doubled once for each try, with the count wrapping every six: 5 gives
    // 32000, 6 starts again at 1000, and -1 wraps back to the same delay as 5.
    const std::pair<int, std::int64_t> cases[] = {{0, 1000}, {1, 2000}, {2, 4000},  {5, 32000},
                                                  {6, 1000}, {7, 2000}, {-1, 32000}};
    for (const auto& [tries, delay] : cases) {
        EXPECT_EQ(RetryPolicy::RetryDelay(Failed("a", tries)), delay) << tries;
        // A request is due only once more than the delay has passed. With one try, 2000 ms ago is
        // still too early and 2001 ms ago is due.
        EXPECT_FALSE(RetryPolicy::IsDue(Failed("a", tries, Now - delay), Now)) << tries;
        EXPECT_TRUE(RetryPolicy::IsDue(Failed("a", tries, Now - delay - 1), Now)) << tries;
    }
}

TEST_F(QueueTest, OneByOneModePostsOnlyWhatIsDue) {
    Time::SetUtcSource([] { return Now; });
    ASSERT_TRUE(Start());
    Core().openResponse.internal_config.request_logic_enabled = false;
    // One try means a delay of 2000 ms, so the two requests lie one millisecond either side of it.
    Core()._failedQueue = {Failed("due", 1, Now - 2001), Failed("early", 1, Now - 1999)};
    Core().ProcessQueues(false);
    EXPECT_THAT(Names(Core()._failedQueue), testing::ElementsAre("early"));
}

TEST_F(QueueTest, BatchModePostsTenEveryThreeSecondsAndTheBreakerDropsInstead) {
    Time::SetUtcSource([] { return Now; });
    ASSERT_TRUE(Start());
    Core().openResponse.internal_config.request_logic_enabled = true;
    for (int i = 0; i < 25; ++i)
        Core()._failedQueue.push_back(
            Failed("batch" + std::to_string(i), 0, Now - 60'000, backend.Url() + "/v3/event"));
    Core().ProcessQueues(false);
    EXPECT_EQ(Core()._failedQueue.size(), 15u);
    // Batches are taken from the end of the queue: batch15 to batch24 went first, which leaves
    // batch14 last.
    EXPECT_EQ(Names(Core()._failedQueue).back(), "batch14");
    EXPECT_FALSE(Core().processFailedBatch);
    StepSeconds(3.05);
    EXPECT_EQ(Core()._failedQueue.size(), 5u);
    StepSeconds(3);
    EXPECT_EQ(Core()._failedQueue.size(), 0u);
    // The queue is already empty, but the flag comes back only on the next round, three seconds
    // after the last batch.
    StepSeconds(3);
    EXPECT_TRUE(Core().processFailedBatch);

    Core().circuitBreakerEnabled = true;
    Core()._failedQueue = {Failed("dropped")};
    Core().AddToQueue(Failed("pending"));
    // Counted after AddToQueue, so the one extra post is the pending request being sent by
    // ProcessQueues. The failed one is dropped and adds none.
    const int postsBefore = Native().PendingPosts();
    Core().ProcessQueues(false);
    EXPECT_TRUE(Core()._failedQueue.empty());
    EXPECT_EQ(Native().PendingPosts(), postsBefore + 1);
}

TEST_F(QueueTest, SavesAndRebuildsWithoutLosingOrDoublingAny) {
    ASSERT_TRUE(Start());
    TundrelCore& core = Core();
    core._failedQueue = {Failed("first")};
    core.SaveQueues();
    core._failedQueue = {Failed("second")};
    core.AddToQueue(Failed("pending"));
    // The second save must add to the file and not replace it: "first" is by now only on disk.
    // Saving also empties the failed queue in memory.
    core.SaveQueues();
    EXPECT_TRUE(core._failedQueue.empty());

    // "first" is now both in the file and in memory, and must come out of the rebuild once, giving
    // four names and not five.
    core._failedQueue = {Failed("meanwhile"), Failed("first")};
    core.RebuildQueue();
    EXPECT_THAT(Names(core._failedQueue), testing::UnorderedElementsAre("first", "second", "pending", "meanwhile"));
    for (const TundrelRequest& request : core._failedQueue) EXPECT_EQ(request.tryCount, 0);

    core.SaveQueues();
    core.RebuildQueue();
    EXPECT_EQ(core._failedQueue.size(), 4u);

    // Text cut off in the middle of a request, as after an interrupted write. The rebuild yields
    // nothing and leaves the file empty.
    Utils::SaveToFile(TundrelCore::QUEUE_DATA_FILE, "{\"queue\":[{\"url\":");
    core._failedQueue.clear();
    core.RebuildQueue();
    EXPECT_TRUE(core._failedQueue.empty());
    EXPECT_EQ(Utils::ReadFromFile(TundrelCore::QUEUE_DATA_FILE), "");
}

TEST_F(QueueTest, ADamagedQueueFileIsSetAsideAndTheQueueStartsEmpty) {
    const Path file = DataFolder() / std::string(TundrelCore::QUEUE_DATA_FILE);
    Utils::SaveToFile(TundrelCore::QUEUE_DATA_FILE, "{\"queue\":[{\"url\":");
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Core()._failedQueue.empty());
    EXPECT_EQ(ReadFile(file), "");
    // Path(file) makes a copy for += to extend, so file itself keeps naming the queue file for the
    // checks that follow.
    EXPECT_EQ(ReadFile(Path(file) += ".unreadable"), "{\"queue\":[{\"url\":");

    // One damaged between two saves, read by the second, is kept beside the first.
    Core()._failedQueue = {Failed("kept")};
    Core().SaveQueues();
    Utils::SaveToFile(TundrelCore::QUEUE_DATA_FILE, "[broken");
    Core().SaveQueues();
    EXPECT_EQ(ReadFile(Path(file) += ".unreadable2"), "[broken");
}

TEST_F(QueueTest, WhatTheNativeSideStillHoldsIsSavedButLeftToItWhileThisRunLasts) {
    // Holds the first event post open for longer than the test runs, so whatever is posted after
    // it stays with the native side.
    backend.On("/v3/event", Reply{.body = "{}", .delaySeconds = 60});
    ASSERT_TRUE(Start());
    Tundrel::Event("held", -1);
    Step(2);
    ASSERT_GT(Native().PendingPosts(), 1) << "one post hangs and the report waits behind it";
    FrameLoop::SetFocus(false);
    // A missing file is read as an empty object, so the test fails on the missing name and does
    // not dereference an empty optional.
    const auto saved = FromJsonText<QueueData>(Utils::ReadFromFile(TundrelCore::QUEUE_DATA_FILE).value_or("{}")).queue;
    EXPECT_THAT(Names(saved), testing::Contains("held"));

    // Back in the same run, the native side still has it to post: taking it back would send it twice.
    FrameLoop::SetFocus(true);
    EXPECT_THAT(Names(Core()._failedQueue), testing::Not(testing::Contains("held")));
    EXPECT_GT(Native().PendingPosts(), 1);
}

TEST_F(QueueTest, AReportWaitingForANetworkIsSavedAtAFocusLossAndSentOnceItComes) {
    // Set before Start, because the reply to the open request is what turns the reachability check
    // on.
    backend.On("/v3/open",
               Reply{.body = ToJsonText(
                         Json{{"user_id", "user-1"}, {"internal_config", {{"reachability_check_enabled", true}}}})});
    ASSERT_TRUE(Start());
    Native().SetNetworkReachable(false);
    Tundrel::Event("offline", -1);
    Step(2);
    FrameLoop::SetFocus(false);
    const auto saved = FromJsonText<QueueData>(Utils::ReadFromFile(TundrelCore::QUEUE_DATA_FILE).value_or("{}")).queue;
    EXPECT_THAT(Names(saved), testing::Contains("offline"));

    FrameLoop::SetFocus(true);
    EXPECT_THAT(Names(Core()._failedQueue), testing::Not(testing::Contains("offline")));
    Native().SetNetworkReachable(true);
    const auto sent = [&] {
        return std::ranges::count_if(backend.Signed("/v3/event"),
                                     [](const SignedRequest& event) { return event.body["type"] == "offline"; });
    };
    EXPECT_TRUE(AwaitRealWork([&] { return sent() > 0; }));
    // Gives a second copy time to arrive; checking right after the first would miss a double send.
    Step(120);
    EXPECT_EQ(sent(), 1);
}

TEST_F(QueueTest, FailedRequestsComeBackAsBareBodiesUpToTheCap) {
    ASSERT_TRUE(Start());
    TundrelCore& core = Core();
    core._failedQueue.clear();
    // The body arrives wrapped in an envelope, which FailedRequest must remove. The try count of 3
    // comes from the outer record, and the zero time is replaced by the time of the failure.
    const std::string envelope = ToJsonText(TundrelData{"{\"type\":\"x\"}", 5, false, false});
    const std::string failed = ToJsonText(Json{
        {"url", "u"}, {"data", envelope}, {"tryCount", 3}, {"lastTryTS", 0}, {"isOffline", true}, {"statusCode", 0}});
    // One more than the cap, all with the same body. They are not merged here, so the queue fills
    // up exactly to the cap, and the text that is not JSON adds nothing.
    for (std::size_t i = 0; i < TundrelCore::MAX_FAILED_COUNT + 1; ++i) core.FailedRequest(failed);
    core.FailedRequest("not json");
    ASSERT_EQ(core._failedQueue.size(), TundrelCore::MAX_FAILED_COUNT);
    EXPECT_EQ(core._failedQueue[0].data, "{\"type\":\"x\"}");
    EXPECT_EQ(core._failedQueue[0].tryCount, 3);
    EXPECT_GT(core._failedQueue[0].lastTryTS, 0);
    // Reported with no status, it goes out again as no failure.
    EXPECT_EQ(ParseJson(core.Envelope(core._failedQueue[0]))["is_fail"], false);

    core.AddToQueue(Failed("moved"));
    core.SaveQueues();
    core.RebuildQueue();
    EXPECT_EQ(core._failedQueue.size(), 2u);  // equal bodies are one request
}

}  // namespace
}  // namespace test
