#include "support/engine_test.h"

#include "social/core/caching.h"

namespace test {
namespace {

using social::GenericCachingSystem;
using Cache = GenericCachingSystem<int>;

/// A cache whose fetches wait until the test answers them, on a wall clock that the test sets.
class CachingTest : public EngineTest {
protected:
    CachingTest() {
        Time::SetUtcSource([this] { return nowMilliseconds; });
    }

    std::shared_ptr<Cache> Make(int interval) {
        return std::make_shared<Cache>(
            [this](Cache::Response onData, Cache::ErrorCallback onError) {
                pending.push_back({std::move(onData), std::move(onError)});
            },
            interval);
    }

    /// Asks and records what the caller receives, as "value" or "error:text".
    void Ask(Cache& cache, std::string caller) {
        cache.GetData(
            [this, caller](std::shared_ptr<int> value) { heard.push_back(caller + "=" + std::to_string(*value)); },
            [this, caller](const std::string& error) { heard.push_back(caller + ":" + error); });
    }

    void Deliver(int value) {
        auto fetch = pending.front();
        pending.erase(pending.begin());
        fetch.first(std::make_shared<int>(value));
    }

    void Fail(const std::string& error) {
        auto fetch = pending.front();
        pending.erase(pending.begin());
        fetch.second(error);
    }

    std::int64_t nowMilliseconds = 1'000'000;
    std::vector<std::pair<Cache::Response, Cache::ErrorCallback>> pending;
    std::vector<std::string> heard;
};

TEST_F(CachingTest, CallersWhileAFetchRunsShareItsValueInOrder) {
    const auto cache = Make(30);
    Ask(*cache, "a");
    Ask(*cache, "b");
    ASSERT_EQ(pending.size(), 1u);
    Deliver(7);
    Ask(*cache, "c");
    EXPECT_THAT(heard, testing::ElementsAre("a=7", "b=7", "c=7"));
    EXPECT_TRUE(pending.empty());
}

TEST_F(CachingTest, FreshnessEndsAfterTheIntervalAndNegativeMeansNever) {
    struct Case {
        int interval;
        std::int64_t laterMilliseconds;
        std::size_t fetches;
    };
    for (const Case test : {Case{30, 30'000, 1}, Case{30, 30'500, 2}, Case{0, 0, 1}, Case{-1, 0, 2}}) {
        SCOPED_TRACE(test.interval);
        pending.clear();
        const auto cache = Make(test.interval);
        std::size_t fetches = 0;
        Ask(*cache, "first");
        fetches += pending.size();
        Deliver(1);
        nowMilliseconds += test.laterMilliseconds;
        Ask(*cache, "second");
        fetches += pending.size();
        EXPECT_EQ(fetches, test.fetches);
    }
}

TEST_F(CachingTest, AFailureReachesOnlyItsStarterAndTheNextFetchAnswersEveryone) {
    const auto cache = Make(30);
    Ask(*cache, "a");
    Ask(*cache, "b");
    Ask(*cache, "c");
    Fail("down");
    EXPECT_FALSE(cache->IsRequestInProgress());
    Ask(*cache, "d");
    ASSERT_EQ(pending.size(), 1u);
    Deliver(4);
    EXPECT_THAT(heard, testing::ElementsAre("a:down", "a=4", "b=4", "c=4", "d=4"));
}

TEST_F(CachingTest, ClearingDropsTheWaitingCallers) {
    const auto cache = Make(30);
    Ask(*cache, "a");
    cache->ClearCache();
    Ask(*cache, "b");
    ASSERT_EQ(pending.size(), 2u);
    Deliver(1);  // the fetch from before the clearing still answers those who asked since
    EXPECT_TRUE(cache->IsRequestInProgress()) << "the later fetch is still out";
    Deliver(2);
    EXPECT_THAT(heard, testing::ElementsAre("b=1"));
    EXPECT_FALSE(cache->IsRequestInProgress());
}

TEST_F(CachingTest, AThrowingCallbackNeitherStopsTheOthersNorLeavesTheFetchOpen) {
    const auto cache = Make(30);
    cache->GetData([](std::shared_ptr<int>) { throw std::runtime_error("host fault"); }, nullptr);
    Ask(*cache, "b");
    Deliver(3);
    EXPECT_THAT(heard, testing::ElementsAre("b=3"));
    expectedErrors = 1;

    const auto failing = Make(30);
    failing->GetData([](std::shared_ptr<int>) {}, [](const std::string&) { throw std::runtime_error("host fault"); });
    Fail("down");
    EXPECT_FALSE(failing->IsRequestInProgress());
    expectedErrors = 2;
}

TEST_F(CachingTest, ACacheDroppedDuringAFetchLivesUntilItAnswers) {
    std::weak_ptr<Cache> weak;
    {
        const auto cache = Make(30);
        weak = cache;
        Ask(*cache, "a");
    }
    EXPECT_FALSE(weak.expired());
    Deliver(5);
    EXPECT_THAT(heard, testing::ElementsAre("a=5"));
    pending.clear();
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace test
