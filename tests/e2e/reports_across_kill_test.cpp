/*
 * Kills the game while the backend leaves its reports unanswered, then starts it again and checks
 * that those reports arrive exactly once. A forked child plays the first run and posts to the
 * backend that the parent holds, so what it sent can still be inspected after its death. The
 * parent then notes the time, lets the backend answer and starts the second run. Reports of the
 * first run are recognised by a creation time before the noted one and by their place in the
 * backend's request list after the restart.
 */
#include "publisher/core/constants.h"
#include "publisher/core/tundrel_core.h"
#include "support/driver_test.h"
#include "support/publisher_backend.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <map>
#include <set>

namespace test {
namespace {

using publisher::TundrelConstants;

// The settings file and the backend are both given this id and secret, so the two sides stay in
// agreement.
constexpr const char* GameId = "kill-game";
constexpr const char* GameSecret = "0f1ea523e31d01c0254141b42fe3715125d047544f0ceb58c39d1500dff5a33a";

/// The paths that carry reports; they hang while the backend is stuck.
const std::string ReportPaths[] = {std::string(TundrelConstants::EventPath), std::string(TundrelConstants::SessionPath),
                                   std::string(TundrelConstants::MonitoringPath)};

/// The game against a publisher backend that stops answering reports, killed in the background after a loss of focus,
/// and started again once the backend answers.
class ReportsAcrossKillTest : public DriverTest {
protected:
    ReportsAcrossKillTest() {
        for (const std::string& path : ReportPaths)
            backend.On(path, [this](const SignedRequest&) {
                // The flag is read as a request is handled, so clearing it affects later requests;
                // a reply already delayed by 120 seconds outlasts the first run.
                return isStuck ? Reply{.body = "{}", .delaySeconds = 120} : Reply{.body = "{}"};
            });
        // The file lies beside the test's folder, not in it: a folder `x` gives `x.settings.json`.
        // Removing the folder would leave it behind, hence the destructor.
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        ReplaceFile(
            settingsFile,
            DumpJson(Json{{"game_id", GameId}, {"game_secret", GameSecret}, {"hosts", {{"api", backend.Url()}}}}));
    }
    ~ReportsAcrossKillTest() override { std::filesystem::remove(settingsFile); }

    /// In a child process: the game to its first touch, a level begun, the focus lost, and a kill.
    void PlayLoseFocusAndKill() const {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto driver = StartToFirstTouch();
            for (const char* command : {"down 270 800", "move 300 800", "up", "step 60", "focus 0", "step 5"})
                driver->Execute(command);
            // SIGKILL cannot be caught, so no destructor or exit handler gets to save or send
            // anything more.
            std::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        // Waiting for the child's end guarantees that the time noted afterwards is later than its
        // last report.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// A report by its path, its kind and its order number, which together tell it apart within one run.
    static std::string KeyOf(const SignedRequest& request) {
        // A missing kind or number counts as "" or 0, so two such reports on one path would share
        // a key.
        return fmt::format("{} {} {}", request.path, request.body.value("type", ""), request.body.value("order", 0));
    }

    /// Reports made before `madeBefore` (milliseconds since 1970 UTC), received from the `first`th request on.
    std::vector<SignedRequest> ReportsMadeBefore(std::int64_t madeBefore, std::size_t first) const {
        std::vector<SignedRequest> found;
        const auto all = backend.Signed();
        // A report without a date takes `madeBefore` itself and is left out: with 1000, a report
        // of 999 is found, one of 1000 or undated is not.
        for (std::size_t i = first; i < all.size(); ++i)
            if (IsReport(all[i]) && all[i].body.value("create_date", madeBefore) < madeBefore) found.push_back(all[i]);
        return found;
    }

    static bool IsReport(const SignedRequest& request) { return std::ranges::count(ReportPaths, request.path) > 0; }

    // Declared before the backend so that it is destroyed after it, since the reply handlers read
    // it.
    std::atomic<bool> isStuck = true;
    PublisherBackend backend{GameId, GameSecret};
};

TEST_F(ReportsAcrossKillTest, ReportsHandedOverWhileTheBackendHangsArriveOnceAfterTheRestart) {
    PlayLoseFocusAndKill();
    const std::int64_t killedAt =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const auto before = backend.Signed();
    const auto postedBefore = static_cast<std::size_t>(std::ranges::count_if(before, IsReport));
    ASSERT_GT(postedBefore, 0u) << "the first run posted a report, which hangs";
    const auto saved = ReadFile(folder.path / std::string(publisher::TundrelCore::QUEUE_DATA_FILE));
    // A missing or empty queue file counts as 0; the number is printed for information and not
    // checked.
    const std::size_t savedCount = saved && !saved->empty() ? ParseJson(*saved)["queue"].size() : 0;

    isStuck = false;
    // With 5 requests received so far the search begins at index 5, which keeps the first,
    // unanswered posts from counting as arrivals.
    const std::size_t restartedAt = backend.Signed().size();
    const std::set<std::string> expected = {"open_request", "tundrel_sdk_versions_info", "pubsdk_status",
                                            "level_started"};
    const auto kinds = [&] {
        std::set<std::string> found;
        for (const SignedRequest& report : ReportsMadeBefore(killedAt, restartedAt))
            found.insert(report.path == TundrelConstants::EventPath ? report.body.value("type", "") : report.path);
        return found;
    };
    const auto hasAll = [&] {
        const auto found = kinds();
        // `includes` needs both ranges sorted, which the sets provide.
        return std::ranges::includes(found, expected) && found.contains(std::string(TundrelConstants::SessionPath)) &&
               found.contains(std::string(TundrelConstants::MonitoringPath));
    };
    auto driver = Start();
    StepInRealTime(*driver, [&](const Json&) { return hasAll(); }, 30);
    // Further frames after the last expected kind has come give a second copy the chance to show
    // up before the count.
    Run(*driver, "step 120");
    Run(*driver, "quit");

    const auto replayed = ReportsMadeBefore(killedAt, restartedAt);
    std::printf("reports posted before the kill: %zu; saved in the queue file: %zu; of the first run received after "
                "the restart: %zu\n",
                postedBefore, savedCount, replayed.size());
    EXPECT_TRUE(hasAll()) << fmt::format("{}", fmt::join(kinds(), ", "));
    std::map<std::string, int> arrivals;
    for (const SignedRequest& report : replayed) ++arrivals[KeyOf(report)];
    for (const auto& [key, count] : arrivals) EXPECT_EQ(count, 1) << key << " arrives once after the restart";
}

}  // namespace
}  // namespace test
