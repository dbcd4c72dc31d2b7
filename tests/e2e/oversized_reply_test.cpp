#include "engine/core/log.h"
#include "publisher/core/constants.h"
#include "publisher/core/remote_config.h"
#include "publisher/core/tundrel_core.h"
#include "support/driver_test.h"
#include "support/gzip.h"
#include "support/publisher_backend.h"

#include <chrono>
#include <cstdio>
#include <fstream>

namespace test {
namespace {

using publisher::TundrelConstants;

constexpr const char* GameId = "oversized-game";
constexpr const char* GameSecret = "0f1e2d3c4b5a69788796a5b4c3d2e1f00112233445566778899aabbccddeeff0";
constexpr std::size_t MiB = 1024 * 1024;

/// What the backend sends that no request of the game should take.
/// What the backend sends that no request of the game should take; and last, the slowest open reply to read that
/// is still taken.
enum class Oversize { GzipBombOnOpen, GzipBombOnEvents, LargeOpen, LargeHealthCheck, LargeEventAnswers, SlowestOpen };

const char* NameOf(Oversize oversize) {
    constexpr const char* names[] = {"GzipBombOnOpen",   "GzipBombOnEvents",  "LargeOpen",
                                     "LargeHealthCheck", "LargeEventAnswers", "SlowestOpen"};
    return names[static_cast<int>(oversize)];
}

/// A megabyte of gzip that inflates to a gigabyte; made once a process.
const std::string& Bomb() {
    static const std::string bomb = GzipOfZeros(1024 * MiB);
    return bomb;
}

Reply BombReply() {
    return Reply{.body = Bomb(), .headers = {{"Content-Encoding", "gzip"}}};
}

/// Valid JSON of about that many bytes, whose members the reader ignores beside `fields`.
std::string Padded(std::size_t bytes, const std::string& fields) {
    return "{" + fields + R"("padding":")" + std::string(bytes, 'x') + "\"}";
}

/// A valid open reply of about 50 MB: a remote configuration of a million keys.
std::string LargeOpenReply() {
    std::string keys;
    std::string values;
    for (int i = 0; i < 1000000; ++i) {
        keys += fmt::format("{}\"key_{}\"", i ? "," : "", i);
        values += fmt::format("{}\"{}\"", i ? "," : "", std::string(32, 'v'));
    }
    const std::string config = R"({"tag":"large","data":{"keys":[)" + keys + "],\"values\":[" + values + "]}}";
    return DumpJson(Json{{"user_id", "player-1"}, {"remote_config_json", config}});
}

/// An open reply just under its limit whose remote configuration holds one object of as many short names as fit, the
/// slowest shape to read.
std::string SlowestOpenReply() {
    std::string names;
    for (int i = 0; names.size() < 800 * 1024; ++i) names += fmt::format("{}\"{}\":0", i ? "," : "", i);
    const std::string config = R"({"tag":"slow","data":{"keys":["k"],"values":["v"]},"names":{)" + names + "}}";
    return DumpJson(Json{{"user_id", "player-1"}, {"remote_config_json", config}});
}

/// The most of this process's memory that has been resident at once, in MiB (VmHWM).
double PeakResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    return 0;
}

/// The whole game against the publisher's backend on loopback, which answers one kind of request with far more than
/// that request takes. The reply must be dropped as it arrives, the request treated as failed on its own path, and
/// play must go on with no frame held by the reading.
class OversizedReplyTest : public DriverTest, public testing::WithParamInterface<Oversize> {
protected:
    OversizedReplyTest() {
        engine::Log::OnLine().Subscribe(engine::Lifetime::Process(), [this](engine::LogLevel, std::string_view line) {
            if (line.find("bytes; it was dropped") != std::string_view::npos) dropped.emplace_back(line);
        });
        const Json settings = {{"game_id", GameId}, {"game_secret", GameSecret}, {"hosts", {{"api", backend.Url()}}}};
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        ReplaceFile(settingsFile, DumpJson(settings));
        backend.On(std::string(TundrelConstants::OpenPath), Reply{.body = DumpJson(Json{{"user_id", "player-1"}})});
    }
    ~OversizedReplyTest() override { std::filesystem::remove(settingsFile); }

    /// Dropped replies logged for that path.
    std::size_t DroppedOn(std::string_view path) const {
        return static_cast<std::size_t>(std::ranges::count_if(
            dropped, [&](const std::string& line) { return line.find(std::string(path) + ":") != std::string::npos; }));
    }

    /// How often the versions event, the first report of a start, reached the backend.
    std::size_t VersionReports() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(backend.Signed(std::string(TundrelConstants::EventPath)), [](const SignedRequest& r) {
                return r.body.is_object() && r.body["type"] == "tundrel_sdk_versions_info";
            }));
    }

    PublisherBackend backend{GameId, GameSecret};
    std::vector<std::string> dropped;
};

TEST_P(OversizedReplyTest, IsDroppedAsAFailedRequestWhilePlayGoesOnUnheld) {
    const Oversize oversize = GetParam();
    const std::string open(TundrelConstants::OpenPath);
    const std::string health(TundrelConstants::HealthCheckPath);
    const std::vector<std::string> reports = {std::string(TundrelConstants::EventPath),
                                              std::string(TundrelConstants::SessionPath),
                                              std::string(TundrelConstants::MonitoringPath)};
    switch (oversize) {
    case Oversize::GzipBombOnOpen: backend.On(open, BombReply()); break;
    case Oversize::LargeOpen: backend.On(open, Reply{.body = LargeOpenReply()}); break;
    case Oversize::SlowestOpen: backend.On(open, Reply{.body = SlowestOpenReply()}); break;
    case Oversize::LargeHealthCheck:
        backend.On(health, Reply{.body = Padded(64 * MiB, R"("retry_period":77,"retry_count":9,)")});
        break;
    case Oversize::GzipBombOnEvents:
        for (const std::string& path : reports) backend.On(path, BombReply());
        break;
    case Oversize::LargeEventAnswers:
        for (const std::string& path : reports) backend.On(path, Reply{.body = Padded(64 * MiB, "")});
        break;
    }

    auto driver = Start();
    Json state = StepTimed(
        *driver, [](const Json& s) { return s["game_state"] == "Init" && !s["loading"].get<bool>(); }, 60 * 30);
    ASSERT_EQ(state["game_state"], "Init") << DumpJson(state);
    const publisher::TundrelCore* core = publisher::TundrelCore::Instance();
    ASSERT_NE(core, nullptr);
    const int level = state["level"];
    Run(*driver, "auto on");
    state = StepTimed(*driver, [level](const Json& s) { return s["level"] == level + 1; }, 60 * 120);
    EXPECT_EQ(state["level"], level + 1) << "the level ends and the next begins: " << DumpJson(state);
    EXPECT_EQ(state["errors"], 0);

    switch (oversize) {
    case Oversize::GzipBombOnOpen:
    case Oversize::LargeOpen:
        EXPECT_FALSE(core->openRequestSucceded) << "an open reply over its limit is a failed open request";
        EXPECT_FALSE(backend.Signed(std::string(TundrelConstants::UserPath)).empty())
            << "as after any failed open, a new user is asked for";
        EXPECT_EQ(DroppedOn(open), 1u);
        break;
    case Oversize::SlowestOpen:
        EXPECT_TRUE(core->openRequestSucceded) << "a reply under its limit is taken";
        EXPECT_EQ(publisher::RemoteConfig::GetInstance().Get("k", ""), "v");
        EXPECT_TRUE(dropped.empty());
        break;
    case Oversize::LargeHealthCheck:
        EXPECT_EQ(core->failRetryCount, 4) << "nothing of a dropped health reply is taken";
        EXPECT_EQ(core->healthCheckRetryPeriod, 300);
        EXPECT_GE(DroppedOn(health), 1u);
        EXPECT_LE(DroppedOn(health), backend.Signed(health).size());
        break;
    case Oversize::GzipBombOnEvents:
    case Oversize::LargeEventAnswers:
        EXPECT_GE(DroppedOn(reports[0]), 1u);
        // Retried after a delay in real seconds.
        StepInRealTime(*driver, [this](const Json&) { return VersionReports() >= 2; }, 20);
        EXPECT_GE(VersionReports(), 2u) << "a report whose answer was dropped failed, and is sent again";
        break;
    }
    std::printf("%s: the longest frame %.1f ms in play and %.1f ms building a scene, %d frames; peak resident "
                "%.0f MiB\n",
                NameOf(oversize), longestPlayMs, longestLoadingMs, framesTimed, PeakResidentMiB());
    // Reading the whole of such a reply held one frame for seconds.
    ExpectNoFrameWaited();
    Run(*driver, "quit");
}

INSTANTIATE_TEST_SUITE_P(EachKind, OversizedReplyTest,
                         testing::Values(Oversize::GzipBombOnOpen, Oversize::GzipBombOnEvents, Oversize::LargeOpen,
                                         Oversize::LargeHealthCheck, Oversize::LargeEventAnswers,
                                         Oversize::SlowestOpen),
                         [](const testing::TestParamInfo<Oversize>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace test
