#include "support/social_test.h"

#include "social/honors/honor_wall.h"

namespace test {
namespace {

using namespace social;
using HonorWallTest = SocialTest;

TEST_F(HonorWallTest, ListsHonorsAndPassesTheBackendsRefusalOn) {
    struct Case {
        Reply reply;
        std::string heard;
    };
    const std::vector<Case> cases = {
        {{.body = R"([{"id":1,"name":"First","social_id":"me","unlocked_at":1700000000000}])"}, "1 honors"},
        {{.body = "[]"}, "0 honors"},
        {{.status = 201, .body = "[]"}, "no list"},
        {{.status = 403, .body = R"({"error_code":9,"msg":"not yours"})"}, "error: not yours"},
        {{.status = 500, .body = ""}, "error: Error code is null"},
    };
    for (const Case& test : cases) {
        server.On("/honorwall", test.reply);
        std::string heard;
        HonorWall::Instance().GetHonors(
            [&](std::optional<HonorWallResponse> honors) {
                heard = honors ? std::to_string(honors->size()) + " honors" : "no list";
            },
            [&](const std::string& error) { heard = "error: " + error; });
        ASSERT_TRUE(AwaitRealWork([&] { return !heard.empty(); }));
        EXPECT_EQ(heard, test.heard);
    }

    server.On("/honorwall/grant", Reply{.status = 409, .body = R"({"error_code":2,"msg":"already granted"})"});
    Outcome granted;
    HonorWall::Instance().GrantHonor(1, granted.Success(), granted.Error());
    ASSERT_TRUE(AwaitRealWork([&] { return granted.IsDone(); }));
    EXPECT_EQ(granted.error, "already granted");
}

}  // namespace
}  // namespace test
