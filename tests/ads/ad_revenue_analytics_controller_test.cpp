/*
 * Checks how AdRevenueAnalyticsController passes mediation impressions on to analytics and when it
 * reports the analytics layer as an error. Impressions are raised on the shared compat event, and
 * the outcome is read from the service calls the local platform records. The second test changes
 * the local analytics status between two controllers and searches the captured log lines.
 */
#include "ads/ad_revenue_analytics_controller.h"

#include "ads/wrapper/mediation_compat_events.h"
#include "platform/local/local_services.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ads::AdRevenueAnalyticsController;
using ads::MediationCompatImpressionData;

using AdRevenueAnalyticsControllerTest = EngineTest;

// Counts over the whole recorded list, so the result is a running total: a check that nothing was
// added expects the earlier number again.
int LoggedImpressions() {
    int count = 0;
    for (const auto& call : platform::LocalServiceCalls())
        if (call.operation == "LogEvent" && call.arguments["parameters"]["ad_platform"] == "alt_mediation") ++count;
    return count;
}

TEST_F(AdRevenueAnalyticsControllerTest, OnlyTheFirstControllerForwardsAPaidImpressionAsTwoEvents) {
    World::Get().Build([] { GameObject::Create("first").Add<AdRevenueAnalyticsController>(); });
    World::Get().Build([] { GameObject::Create("second").Add<AdRevenueAnalyticsController>(); });
    Step();
    // Both controllers are alive here; if each forwarded the impression, the count would be 2 x 2
    // = 4.
    ads::MediationCompatEvents::onImpressionSuccessEvent().Raise(
        MediationCompatImpressionData{"Local", "Rewarded Video", "u1", 0.02, "exact"});
    EXPECT_EQ(LoggedImpressions(), 2);
    ads::MediationCompatEvents::onImpressionSuccessEvent().Raise(MediationCompatImpressionData{"Local", "", "u1"});
    EXPECT_EQ(LoggedImpressions(), 2) << "an impression without revenue logs nothing";
}

TEST_F(AdRevenueAnalyticsControllerTest, OnlyAnAnalyticsLayerThatIsNotAvailableIsReportedAsAnError) {
    const auto reported = [this] {
        return std::ranges::count_if(
            logLines, [](const std::string& line) { return line.find("analytics dependencies") != std::string::npos; });
    };
    GameObject* controller = nullptr;
    World::Get().Build(
        [&] { controller = &GameObject::Create("available").Add<AdRevenueAnalyticsController>().Object(); });
    Step(2);
    EXPECT_EQ(reported(), 0) << "the layer answers that it is available";
    controller->Destroy();
    Step();
    // Set before the next controller is built, so that its start already meets the missing layer.
    platform::LocalAnalytics().status = "missing";
    World::Get().Build([] { GameObject::Create("missing").Add<AdRevenueAnalyticsController>(); });
    Step(2);
    EXPECT_EQ(reported(), 1);
    EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("missing")));
    // The checks above are EXPECTs, so a failure still reaches this line and the shared status is
    // put back.
    platform::LocalAnalytics().status = "available";
}

}  // namespace
}  // namespace test
