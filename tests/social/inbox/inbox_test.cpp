#include "support/social_test.h"

#include "social/inbox/inbox.h"

namespace test {
namespace {

using namespace social;
using InboxTest = SocialTest;

TEST_F(InboxTest, TheManagerAnswersEmptyOrFalseAndTheLayersBelowSayWhy) {
    server.On("/inbox/get", Reply{.status = 404, .body = R"({"error_code":404,"msg":"no inbox"})"});
    EXPECT_TRUE(Await(InboxManager::GetInbox()).empty());
    EXPECT_TRUE(HasLogged("<InboxService> Error getting inbox: Error 404: no inbox"));
    EXPECT_TRUE(HasLogged("<InboxManager> Error getting inbox: Failed to retrieve inbox"));

    struct Case {
        std::string body;
        std::size_t items;
    };
    for (const Case& test : {Case{R"({"items":null})", 0}, Case{"{}", 0}, Case{"", 0},
                             Case{R"({"items":[{"id":3,"sender_player_info":{"level":"9"}},{"id":4}]})", 2}}) {
        server.On("/inbox/get", Reply{.body = test.body});
        EXPECT_EQ(Await(InboxManager::GetInbox()).size(), test.items) << test.body;
    }

    struct Mark {
        Reply reply;
        bool isAccepted;
    };
    for (const Mark& test : {Mark{{.status = 201, .body = ""}, true}, Mark{{.status = 400, .body = "{}"}, false},
                             Mark{{.status = 204}, false}}) {
        server.On("/inbox/mark_as_read", test.reply);
        EXPECT_EQ(Await(InboxManager::MarkAsRead(3)), test.isAccepted) << test.reply.status;
    }
}

}  // namespace
}  // namespace test
