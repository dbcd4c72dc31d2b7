/*
 * Checks two small things against the local services: the custom keys that version reporting
 * leaves at the crash reporter, and the conversion from dp to pixels. The fixture puts a local
 * analytics adapter into a core, the reporter is given JSON text, and the recorded service calls
 * are then read back as a map to compare with.
 */
#include "ads/wrapper/mediation_version_reporter.h"

#include "ads/wrapper/pentrax_ads_android.h"
#include "platform/local/local_services.h"
#include "publisher/adapters/local_adapters.h"
#include "publisher/core/tundrel_core.h"
#include "support/engine_test.h"

namespace test {
namespace {

using ads::MediationVersionReporter;

/// A core whose analytics slot holds the adapter of the local crash reporter.
class MediationVersionReporterTest : public EngineTest {
protected:
    MediationVersionReporterTest() {
        auto& core = GameObject::Create("sdk").Add<publisher::TundrelCore>();
        Step();
        auto analytics = std::make_unique<publisher::TundrelAnalyticsManager>();
        analytics->isAvailable = true;
        // The slot keeps a plain pointer while AddAdapters takes the ownership. The pointer must
        // be read first, because a moved-from unique_ptr is null.
        core.AnalyticsTundrelAdapter = analytics.get();  // as the core's start fills its slots
        core.AddAdapters(std::move(analytics));
    }

    static std::map<std::string, std::string> CustomKeys() {
        std::map<std::string, std::string> keys;
        // A key that was set twice keeps its last value here, so the map shows what ended up set
        // and not how often.
        for (const auto& call : platform::LocalServiceCalls())
            if (call.operation == "SetCustomKey") keys[call.arguments["key"]] = call.arguments["value"];
        return keys;
    }
};

TEST_F(MediationVersionReporterTest, EachNetworkSetsOneKeyOfItsLowerCasedNameToItsAndroidVersion) {
    MediationVersionReporter::ReportVersions(
        R"({"networks": {"LocalNet": {"android": "4.2.0.1", "ios": "9.9"}, "other": {"ios": "1.0"}}})");
    // The ios versions leave no trace. A network without an android version still gets its key,
    // with an empty value.
    const std::map<std::string, std::string> expected = {{"mediation_network_localnet_android_adapter", "4.2.0.1"},
                                                         {"mediation_network_other_android_adapter", ""}};
    EXPECT_EQ(CustomKeys(), expected);
}

TEST_F(MediationVersionReporterTest, AMissingOrUnreadableFileSetsNothingAndThrowsNothing) {
    // In order: no file, broken JSON, a JSON null, a null list of networks, and a network whose
    // entry is a number instead of an object.
    const std::optional<std::string> files[] = {std::nullopt, "{", "null", R"({"networks": null})",
                                                R"({"networks": {"a": 3}})"};
    for (const auto& file : files) MediationVersionReporter::ReportVersions(file);
    MediationVersionReporter::ReportVersionsToCrashReporter();
    EXPECT_TRUE(CustomKeys().empty());
}

using PentraxAdsAndroidTest = EngineTest;

TEST_F(PentraxAdsAndroidTest, DpConvertsOnlyOnceTheNativeControllerIsMade) {
    EXPECT_EQ(ads::PentraxAdsAndroid::ConvertDpToPixel(40), 0);
    ads::PentraxAdsAndroid::Init();
    EXPECT_GT(ads::PentraxAdsAndroid::ConvertDpToPixel(40), 40);
}

}  // namespace
}  // namespace test
