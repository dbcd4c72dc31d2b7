#include "support/engine_test.h"

#include "engine/core/strings.h"
#include "social/core/endpoints.h"

namespace test {
namespace {

using namespace social;

TEST(EndpointTables, TheDeploymentsDifferOnlyInTheirHosts) {
    UseSocialHosts({"https://prod.example", "wss://chat.example"}, {"https://dev.example", "wss://chat-dev.example"});
    const Endpoints& production = SocialConst();
    const Endpoints& development = SocialConstDev();
    const std::vector<std::pair<Endpoint, std::string>> samples = {
        {&Endpoints::TournamentsAll, "https://prod.example/proxy/api/v1/tournament/all"},
        {&Endpoints::GetPlayerWithSocialIDEp, "https://prod.example/proxy/api/v1/player/{socialId}/detail"},
        {&Endpoints::PlayerScoreEp, "https://prod.example/proxy/api/v1/leaderboard/{id}/score"},
        {&Endpoints::TournamentClaimEp, "https://prod.example/proxy/api/v1/tournament/result/claim"},
        {&Endpoints::IncrementStatEp, "https://prod.example/proxy/api/v1/team/stat/increment"},
        {&Endpoints::InboxReadEp, "https://prod.example/proxy/api/v1/inbox/mark_as_read"},
        {&Endpoints::HealthCheckEp, "https://prod.example"},
        {&Endpoints::ChatEp, "wss://chat.example/chat_server/api/v1"},
    };
    for (const auto& [endpoint, address] : samples) {
        EXPECT_EQ(production.*endpoint, address);
        const std::string host = endpoint == &Endpoints::ChatEp ? "wss://chat-dev.example" : "https://dev.example";
        const std::string productionHost =
            endpoint == &Endpoints::ChatEp ? "wss://chat.example" : "https://prod.example";
        EXPECT_EQ(development.*endpoint, ReplaceAll(address, productionHost, host));
    }
}

TEST(EndpointTables, ATextEntersAPathAsOneSafeSegment) {
    struct Case {
        std::string text;
        std::string segment;
    };
    for (const Case& test : {Case{"abc-1_2.3~", "abc-1_2.3~"}, Case{"a/b", "a%2Fb"}, Case{"../x", "..%2Fx"},
                             Case{"a?b#c d", "a%3Fb%23c%20d"}, Case{"é", "%C3%A9"}, Case{"", ""}})
        EXPECT_EQ(PathSegment(test.text), test.segment) << test.text;
    EXPECT_THROW(PathSegment("."), std::invalid_argument);
    EXPECT_THROW(PathSegment(".."), std::invalid_argument);
}

}  // namespace
}  // namespace test
