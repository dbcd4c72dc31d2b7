/*
 * Crosses each route the game calls with each way a server can fail, and plays one level per pair.
 * The fixture first sets up good replies; Break then swaps in the failing ones or points the game
 * at a port that refuses connections; PlayALevel runs the game and collects the frame times; the
 * test last checks those times and that the failing route was really called. A second test keeps
 * the servers healthy and damages only the remote configuration inside the open reply. Servers and
 * settings have to be prepared before the game starts.
 */
#include "publisher/core/constants.h"
#include "publisher/studio/com_manager.h"
#include "publisher/studio/halvex_event_tracker.h"
#include "support/driver_test.h"
#include "support/publisher_backend.h"
#include "support/tiny_image.h"

#include <chrono>
#include <cstdio>
#include <utility>

namespace test {
namespace {

using publisher::TundrelConstants;

// The settings file and both signed backends use this same pair, so the servers can check the
// signatures the game makes.
constexpr const char* GameId = "faults-game";
constexpr const char* GameSecret = "5e4a8732bcd8353f5e76e8b76127580aea167187f561af1082c5c7008d4e47f3";

/// How one of the backends fails.
enum class Fault { Refuses, Hangs, ServerError, CutShort, Garbage };

constexpr const char* NameOf(Fault fault) {
    constexpr const char* names[] = {"refuses", "hangs", "answers 500", "cuts its reply short", "sends garbage"};
    // Indexed by the enum's value, so the names must keep the order of Fault.
    return names[static_cast<int>(fault)];
}

/// Which of the servers a path lives on.
enum class Host { Api, LiveOps, Studio, Images };

/// A service the game calls, as the paths that carry it.
struct Route {
    const char* name;
    Host host;
    std::vector<std::string> paths;
    bool isAfterAFailedOpen = false;  ///< The game calls it only when the open request has failed.
};

// Needed in the brace lists below: std::string's constructor from a string_view is explicit, so a
// list of strings does not take one by itself.
std::string PathOf(std::string_view path) {
    return std::string(path);
}

// The parameterised test picks a route by its index here, and a new entry joins the test by
// itself, once with each fault.
const Route Routes[] = {
    {"open", Host::Api, {PathOf(TundrelConstants::OpenPath)}},
    {"new user", Host::Api, {PathOf(TundrelConstants::UserPath)}, true},
    {"events and their queue",
     Host::Api,
     {PathOf(TundrelConstants::EventPath), PathOf(TundrelConstants::SessionPath),
      PathOf(TundrelConstants::MonitoringPath), PathOf(TundrelConstants::EventRetrievePath),
      PathOf(TundrelConstants::HealthCheckPath)}},
    {"cloud storage",
     Host::Api,
     {PathOf(TundrelConstants::StorageDownloadPath), PathOf(TundrelConstants::StorageSyncPath)}},
    {"live-ops",
     Host::LiveOps,
     {PathOf(TundrelConstants::OffersPath), PathOf(TundrelConstants::OfferAssetsPath),
      PathOf(TundrelConstants::CollectiblesPath)}},
    {"studio",
     Host::Studio,
     {PathOf(publisher::HalvexInGameEventManager::EventPath), PathOf(publisher::ComManager::PlayTimePath)}},
    {"images", Host::Images, {"/offer.bmp"}},
};

/// The whole game, from its start to the end of a level steered by the autopilot, against the publisher's backend,
/// its live-ops service, the studio's and an image server on loopback, while one of them fails in one way. Every
/// frame's real time is measured: none may wait on the network.
class BackendFaultTest : public DriverTest {
protected:
    BackendFaultTest() {
        for (const Route& route : Routes)
            for (const std::string& path : route.paths) {
                // Each live-ops path gets a plain answer first; the two that need a particular
                // body, offers and offer assets, are set after the loop.
                if (route.host == Host::LiveOps) liveOps.Serve("POST", path);
                if (route.host == Host::Studio) studio.On("POST", path, Reply{.body = "{}"});
            }
        ListImage(images.Url("/offer.bmp"));
        liveOps.On(std::string(TundrelConstants::OffersPath), Reply{.body = R"({"show":false})"});
        images.On("GET", "/offer.bmp", Reply{.body = TinyBitmap(), .contentType = "image/bmp"});
        // The open reply is the one API answer prepared here. Break sets the others when their
        // route is under test.
        backend.On(std::string(TundrelConstants::OpenPath), Reply{.body = OpenReply()});
        remoteValues = {{"live_ops_tool_enabled", "true"}};
    }
    ~BackendFaultTest() override { std::filesystem::remove(settingsFile); }

    static constexpr const char* UserReply = R"({"user_id":"player-1"})";

    // The configuration travels as a string that itself holds JSON, so it is escaped once more in
    // the reply. Keys and values pair up by position.
    static std::string OpenReply() {
        return DumpJson(Json{{"user_id", "player-1"},
                             {"remote_config_json", R"({"tag":"faults","data":{"keys":["live_ops_tool_enabled"],)"
                                                    R"("values":["true"]}})"}});
    }

    /// The live-ops service's list of the offers' images.
    void ListImage(const std::string& url) {
        liveOps.On(PathOf(TundrelConstants::OfferAssetsPath),
                   Reply{.body = DumpJson(Json{{"image_urls", {url}}, {"purchase_options", Json::array()}})});
    }

    /// The failing server's reply in place of a good one.
    static Reply Faulty(Fault fault, const Reply& good) {
        switch (fault) {
        // The body is good but comes two minutes late, so a frame that waited for it would stand
        // out in the measured times.
        case Fault::Hangs: return Reply{.body = good.body, .delaySeconds = 120};
        case Fault::ServerError: return Reply{.status = 500, .body = R"({"error":"internal"})"};
        case Fault::CutShort: {
            Reply cut = good;
            // A body of "{}" has too little to cut, so the user reply stands in for it. That one
            // is 22 characters long, which puts the cut after 11, right behind the colon: the name
            // arrives without its value.
            cut.body = good.body.size() > 2 ? good.body : std::string(UserReply);
            cut.cutAfter = cut.body.size() / 2;
            return cut;
        }
        case Fault::Garbage:
            // The explicit length carries the bytes past the embedded zero, where a plain C string
            // would end after three.
            return Reply{.body = std::string("\x1f\x8b\x08\0\xff\xfe{\"user_id\":[[\"\x80", 16) + "\r\n\r\n]}}garbage"};
        // A refused connection has no reply to spoil. Break returns before it gets here with this
        // fault.
        case Fault::Refuses: break;
        }
        return good;
    }

    /// Names the servers in the game's settings file; the refused host's connections are refused.
    void WriteSettings(std::optional<Host> refused = std::nullopt) {
        // With no refused host the optional is empty and equals no Host, so all three addresses
        // stay the real ones.
        const auto urlOf = [&](Host host, const std::string& url) { return refused == host ? refusing.Url() : url; };
        const Json settings = {{"game_id", GameId},
                               {"game_secret", GameSecret},
                               {"hosts",
                                {{"api", urlOf(Host::Api, backend.Url())},
                                 {"live_ops", urlOf(Host::LiveOps, liveOps.Url())},
                                 {"studio", urlOf(Host::Studio, studio.Url())}}},
                               {"studio", {{"app_id", "faults-studio"}, {"auth_key", "ZmB2vXMmVaI4vYRkxe=="}}}};
        // A folder "abc" gets "abc.settings.json" beside it, which clearing the folder does not
        // touch. The destructor removes it.
        settingsFile = folder.path.parent_path() / (folder.path.filename().string() + ".settings.json");
        ReplaceFile(settingsFile, DumpJson(settings));
    }

    /// Points the game at the servers, with the route's failing.
    void Break(const Route& route, Fault fault) {
        // A refusal hits the whole host, not single paths: refusing "cloud storage" also refuses
        // the open request and the events.
        WriteSettings(fault == Fault::Refuses ? std::optional(route.host) : std::nullopt);
        // The game asks for a new user only after a failed open, so open has to fail as well or
        // the route would not be called.
        if (route.isAfterAFailedOpen)
            backend.On(PathOf(TundrelConstants::OpenPath), Reply{.status = 500, .body = R"({"error":"internal"})"});
        // The settings file names no image server. The game learns the image's address from the
        // live-ops list, so that list has to carry the refusing one.
        if (fault == Fault::Refuses && route.host == Host::Images) ListImage(refusing.Url("/offer.bmp"));
        if (fault == Fault::Refuses) return;
        for (const std::string& path : route.paths) {
            switch (route.host) {
            case Host::Api:
                // The spoiled reply starts from the body this path would normally give, so a late
                // or shortened answer is still the right kind for it.
                backend.On(path, Faulty(fault, Reply{.body = path == TundrelConstants::OpenPath   ? OpenReply()
                                                             : path == TundrelConstants::UserPath ? UserReply
                                                                                                  : "{}"}));
                break;
            case Host::LiveOps: liveOps.On(path, Faulty(fault, Reply{.body = "{}"})); break;
            case Host::Studio: studio.On("POST", path, Faulty(fault, Reply{.body = "{}"})); break;
            case Host::Images:
                images.On("GET", path, Faulty(fault, Reply{.body = TinyBitmap(), .contentType = "image/bmp"}));
                break;
            }
        }
    }

    /// How many requests reached the route's paths.
    std::size_t Asked(const Route& route) {
        std::vector<std::string> paths;
        // The two publisher-style servers keep signed requests and the plain ones keep received
        // requests, so the paths are gathered into one list before counting.
        if (route.host == Host::Api || route.host == Host::LiveOps)
            for (const SignedRequest& request : (route.host == Host::Api ? backend : liveOps).Signed())
                paths.push_back(request.path);
        else
            for (const Received& request : (route.host == Host::Studio ? studio : images).Requests())
                paths.push_back(request.path);
        // The inner count serves as a yes or no: a request counts once if its path is one of the
        // route's.
        return static_cast<std::size_t>(std::ranges::count_if(
            paths, [&](const std::string& path) { return std::ranges::count(route.paths, path); }));
    }

    /// Starts the game, steps it to the first touch and lets the autopilot steer a level to its end.
    void PlayALevel() {
        // Reset here because one test plays several levels and checks the frame times of each on
        // its own.
        framesTimed = 0;
        longestPlayMs = longestLoadingMs = 0;
        auto driver = Start();
        Json state = StepTimed(
            *driver, [](const Json& s) { return s["game_state"] == "Init" && !s["loading"].get<bool>(); }, 60 * 30);
        // A failed ASSERT leaves only this function; the calling test still runs its own checks.
        ASSERT_EQ(state["game_state"], "Init") << DumpJson(state);
        const int level = state["level"];
        Run(*driver, "auto on");
        // Reaching the next level number proves the level was won, since the count goes up by
        // exactly one from where the game started.
        state = StepTimed(*driver, [level](const Json& s) { return s["level"] == level + 1; }, 60 * 120);
        EXPECT_EQ(state["level"], level + 1) << "the level ends and the next begins: " << DumpJson(state);
        EXPECT_EQ(state["errors"], 0);
        Run(*driver, "quit");
    }

    // Members are built before the constructor's body runs, which already asks the image server
    // for its address.
    PublisherBackend backend{GameId, GameSecret};
    PublisherBackend liveOps{GameId, GameSecret};
    PlainHttpServer studio;
    PlainHttpServer images;
    RefusingPort refusing;
};

// Carries the route as an index into Routes, next to the fault.
class EveryPathTest : public BackendFaultTest, public testing::WithParamInterface<std::tuple<int, Fault>> {};

TEST_P(EveryPathTest, TheGameStartsAndALevelIsPlayedToItsEndWithNoFrameWaitingOnTheNetwork) {
    const auto [routeIndex, fault] = GetParam();
    const Route& route = Routes[routeIndex];
    // Has to come before PlayALevel, which starts the game with the settings written here.
    Break(route, fault);
    PlayALevel();
    std::printf("%s %s: %d frames, the longest %.1f ms in play and %.1f ms building a scene; %zu requests on its "
                "paths\n",
                route.name, NameOf(fault), framesTimed, longestPlayMs, longestLoadingMs, Asked(route));
    ExpectNoFrameWaited();
    // Refused connections go to another port and leave no trace on the counted servers. For the
    // other faults a count of zero would mean the level was played without meeting the failure at
    // all.
    if (fault != Fault::Refuses) EXPECT_GT(Asked(route), 0u) << "the game calls what fails";
    EXPECT_EQ(backend.RefusedCount() + liveOps.RefusedCount(), 0) << "every request is signed";
}

// Seven routes times five faults make 35 tests.
INSTANTIATE_TEST_SUITE_P(EveryPathAndFault, EveryPathTest,
                         testing::Combine(testing::Range(0, static_cast<int>(std::size(Routes))),
                                          testing::Values(Fault::Refuses, Fault::Hangs, Fault::ServerError,
                                                          Fault::CutShort, Fault::Garbage)),
                         [](const testing::TestParamInfo<std::tuple<int, Fault>>& info) {
                             std::string name = fmt::format("{}_{}", Routes[std::get<0>(info.param)].name,
                                                            NameOf(std::get<1>(info.param)));
                             // Test names may hold only letters, digits and underscores:
                             // "live-ops_answers 500" becomes "live_ops_answers_500". The cast
                             // matters because isalnum is undefined for negative char values.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

TEST_F(BackendFaultTest, ABrokenRemoteConfigurationInAGoodOpenReplyLeavesTheGamePlayable) {
    const std::string config =
        R"({"tag":"faults","data":{"keys":["live_ops_tool_enabled","v0_player_start_move_speed"],)"
        R"("values":["true","22"]}})";
    struct Case {
        const char* name;
        std::string config;
    };
    // The open reply around these stays valid JSON in form; only the configuration string inside
    // it is broken. In the third case the speed has a value and the second key has none.
    const Case cases[] = {
        {"cut short", config.substr(0, config.size() / 2)},
        {"garbage", "\x01\xff{\"data\":[[}garbage"},
        {"more keys than values", R"({"tag":"x","data":{"keys":["v0_player_start_move_speed","live_ops_tool_enabled"],)"
                                  R"("values":["22"]}})"},
        {"values of the wrong kind", R"({"tag":"x","data":{"keys":["v0_player_start_move_speed"],"values":[[1],{}]}})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // No host is refused here, so whatever goes wrong comes from the configuration.
        WriteSettings();
        backend.On(PathOf(TundrelConstants::OpenPath),
                   Reply{.body = DumpJson(Json{{"user_id", "player-1"}, {"remote_config_json", test.config}})});
        PlayALevel();
        std::printf("remote configuration %s: the longest frame %.1f ms in play, %.1f ms building a scene\n", test.name,
                    longestPlayMs, longestLoadingMs);
        ExpectNoFrameWaited();
        // Empties the game's folder so that nothing kept there by one case reaches the next.
        std::filesystem::remove_all(folder.path);
        std::filesystem::create_directories(folder.path);
    }
}

}  // namespace
}  // namespace test
