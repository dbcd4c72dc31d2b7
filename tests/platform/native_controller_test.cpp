/*
 * Tests the local native controller, both directly and through the TundrelAndroid calls that go to
 * whichever controller is installed. Posts run in the background against a plain HTTP server;
 * failures come back through the receiver as the engine steps, while a success stays silent. The
 * rest checks device facts, the filter for addresses that may be opened, and the calls made with
 * no controller installed.
 */
#include "platform/local/local_native_controller.h"

#include "engine/core/json.h"
#include "engine/net/http.h"
#include "publisher/bridge/tundrel_android.h"
#include "support/engine_test.h"
#include "support/plain_http_server.h"

namespace test {
namespace {

using platform::LocalNativeController;
using NativeControllerTest = EngineTest;

TEST_F(NativeControllerTest, WithoutAControllerQueriesAreEmptyAndCallsDoNothing) {
    platform::InstallNativeController(nullptr);
    using publisher::TundrelAndroid;
    EXPECT_EQ(TundrelAndroid::FetchAdId(), "");
    EXPECT_EQ(TundrelAndroid::getBuildNumber(), "");
    EXPECT_EQ(TundrelAndroid::GetLocale(), "");
    EXPECT_EQ(TundrelAndroid::GameMemoryUsage(), 0);
    EXPECT_EQ(TundrelAndroid::GetBatteryLevel(), 0);
    EXPECT_EQ(TundrelAndroid::GetFirstInstallTime(), 0);
    TundrelAndroid::showAlertDialog("t", "m");
    // With no controller the post must not even start, which the count of active requests shows.
    TundrelAndroid::TundrelPost("http://127.0.0.1:1/", "{}", "g", "s", 1);
    EXPECT_EQ(Http::ActiveCount(), 0);
}

TEST_F(NativeControllerTest, DeviceFactsAreStableAndStored) {
    std::string deviceId;
    std::int64_t installTime = 0;
    {
        // This controller ends with the block, so the second one can only match it by reading
        // stored values.
        LocalNativeController first;
        deviceId = first.GetDeviceId();
        installTime = first.GetFirstInstallTime();
        EXPECT_GT(first.GameMemoryUsage(), 0);
        EXPECT_GT(first.GetBatteryLevel(), 0);
        EXPECT_LE(first.GetBatteryLevel(), 1);
        EXPECT_FALSE(first.GetLocale().empty());
    }
    LocalNativeController second;
    EXPECT_EQ(second.GetDeviceId(), deviceId);
    EXPECT_EQ(second.GetFirstInstallTime(), installTime);
    EXPECT_GT(installTime, 0);
}

TEST_F(NativeControllerTest, PostsCarrySignedHeadersAndFailuresComeBackOnTheMainThread) {
    PlainHttpServer server;
    server.On("POST", "/ok", Reply{.body = "{}"});
    server.On("POST", "/down", Reply{.status = 500, .body = "{}"});
    auto controller = std::make_unique<LocalNativeController>();
    // Ownership moves to the platform below; the reference stays usable only while this controller
    // is installed.
    LocalNativeController& native = *controller;
    platform::InstallNativeController(std::move(controller));
    std::vector<std::pair<std::string, Json>> answers;
    native.SetReceiver(
        [&](std::string_view method, const std::string& text) { answers.emplace_back(method, ParseJson(text)); });

    native.TundrelPost(server.Url("/ok"), "{\"a\":1}", "game", "signature", 1);
    native.TundrelPost(server.Url("/down"), "{\"b\":2}", "game", "signature", 3);
    // This is no web address and fails without reaching the server, which later counts two
    // requests.
    native.TundrelPost("file:///etc/passwd", "{}", "game", "signature", 1);
    // Nothing is reported inside the call itself, not even for the file address; the receiver
    // hears of it in a later step.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(AwaitRealWork([&] { return answers.size() == 2; }));
    // Some further steps give a third answer, such as one for the successful post, time to show
    // up.
    Step(5);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, "FailedRequest");
    EXPECT_EQ(answers[0].second["data"], "{\"b\":2}");
    EXPECT_EQ(answers[0].second["statusCode"], 500);
    // The caller's 3 is handed back unchanged and starts no repeats here: the server sees /down
    // once.
    EXPECT_EQ(answers[0].second["tryCount"], 3);
    EXPECT_EQ(answers[0].second["isOffline"], false);
    EXPECT_EQ(answers[1].second["isOffline"], true);
    EXPECT_EQ(answers[1].second["statusCode"], 0);

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/ok");
    EXPECT_EQ(requests[0].Header("Authorization"), "signature");
    EXPECT_EQ(requests[0].Header("GameID"), "game");
    EXPECT_EQ(requests[0].Header("Content-Encoding"), "gzip");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, "{\"a\":1}");
}

TEST_F(NativeControllerTest, PostsUnderWayAtTheEndAreReportedFailed) {
    PlainHttpServer server;
    server.On("POST", "/slow", Reply{.body = "{}", .delaySeconds = 30});
    LocalNativeController native;
    int failed = 0;
    native.SetReceiver([&](std::string_view, const std::string&) { ++failed; });
    native.TundrelPost(server.Url("/slow"), "{}", "g", "s", 1);
    native.TundrelPost(server.Url("/slow"), "{}", "g", "s", 1);
    // The replies are held for 30 seconds, so both posts are still open here. The call must report
    // them before it returns, since no step follows.
    native.FinishPosts(0.3);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(native.PendingPosts(), 0);
}

TEST_F(NativeControllerTest, OpensOnlyWebAndMailAddresses) {
    const std::pair<std::string_view, bool> cases[] = {
        {"https://example.com/terms", true},
        {"http://example.com", true},
        {"mailto:help@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"intent://x", false},
        {"https://a.com/\nrm -rf", false},
        {"mailto:", false},
    };
    for (const auto& [url, isOpenable] : cases) EXPECT_EQ(platform::IsOpenableUrl(url), isOpenable) << url;

    auto controller = std::make_unique<LocalNativeController>();
    LocalNativeController& native = *controller;
    platform::InstallNativeController(std::move(controller));
    publisher::TundrelAndroid::openURLInWebView("file:///etc/passwd");
    EXPECT_TRUE(native.Shown().empty());
    publisher::TundrelAndroid::SetNetworkGdprConsent("A", false);
    EXPECT_EQ(native.NetworkConsents().at("A"), "False");
    // Takes the controller out again so that later tests do not find it; native must not be used
    // after this.
    platform::InstallNativeController(nullptr);
}

}  // namespace
}  // namespace test
