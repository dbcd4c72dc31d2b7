#include "support/social_test.h"

#include "engine/core/stored_settings.h"
#include "social/leaderboard/leaderboard.h"

namespace test {
namespace {

using namespace social;
using LeaderboardTest = SocialTest;

std::shared_ptr<BoardPlayer> Row(std::string id, int score) {
    return std::make_shared<BoardPlayer>(BoardPlayer{.socialId = std::move(id), .score = score});
}

std::vector<std::string> Shown(const BoardRows& rows) {
    std::vector<std::string> shown;
    for (const auto& row : rows) shown.push_back(*row->socialId + " " + std::to_string(row->score));
    return shown;
}

TEST(LeaderboardMerge, TheOwnRowReplacesItsOldOneOnlyWhenHighEnough) {
    struct Case {
        std::string name;
        std::shared_ptr<BoardPlayer> own;
        BoardRows list;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"raised", Row("B", 45), {Row("A", 50), Row("B", 40), Row("C", 30)}, {"A 50", "B 45", "C 30"}},
        {"below the last", Row("B", 25), {Row("A", 50), Row("B", 40), Row("C", 30)}, {"A 50", "B 40", "C 30"}},
        {"not listed", Row("D", 45), {Row("A", 50), Row("C", 30), Row("B", 40)}, {"A 50", "B 40", "C 30"}},
        {"empty", Row("D", 5), {}, {"D 5"}},
        {"ties keep their order", Row("C", 40), {Row("A", 40), Row("B", 40), Row("C", 10)}, {"A 40", "B 40", "C 40"}},
        {"overtakes", Row("C", 60), {Row("A", 40), Row("B", 40), Row("C", 10)}, {"C 60", "A 40", "B 40"}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Shown(Leaderboard::UpdatePlayer(test.own, test.list)), test.shown) << test.name;
    }
}

class LeaderboardBoard : public LeaderboardTest {
protected:
    LeaderboardBoard() {
        StoredSettings::SetString("SocialDataStorePlayerDataStoreKey", R"({"social_id":"me","player_name":"Me"})");
        server.On("/leaderboard/get_user", Reply{.body = R"({"social_id":"me","score":45})"});
        server.On("/leaderboard/get_board_ext", Reply{.body = R"({"global":{"next":0,"records":[
            {"social_id":"A","score":50},{"social_id":"me","score":40},{"social_id":"C","score":30}]},
            "local":{"records":null}})"});
    }

    void Initialize(const std::shared_ptr<Leaderboard>& leaderboard, Outcome& outcome) {
        leaderboard->Init(outcome.Success(), outcome.Error());
        ASSERT_TRUE(AwaitRealWork([&] { return outcome.IsDone(); }));
        SettleTransfers();
    }

    std::shared_ptr<LeaderboardContainer> Board(const std::shared_ptr<Leaderboard>& leaderboard) {
        std::shared_ptr<LeaderboardContainer> board;
        Outcome outcome;
        leaderboard->GetLeaderboard([&](std::shared_ptr<LeaderboardContainer> delivered) { board = delivered; },
                                    outcome.Error());
        EXPECT_TRUE(AwaitRealWork([&] { return board || outcome.IsDone(); }));
        return board;
    }
};

TEST_F(LeaderboardBoard, TheBoardIsMergedWithTheOwnRowAndServedFromTheCache) {
    const auto leaderboard = std::make_shared<Leaderboard>(9);
    Outcome started;
    Initialize(leaderboard, started);
    ASSERT_EQ(started.successes, 1) << started.error;
    const auto board = Board(leaderboard);
    ASSERT_TRUE(board);
    EXPECT_EQ(Board(leaderboard), board) << "the same object within the interval";
    EXPECT_EQ(server.Requests("/leaderboard/get_board_ext").size(), 1u);
    EXPECT_THAT(Shown(*board->global->records), testing::ElementsAre("A 50", "me 45", "C 30"));
    EXPECT_THAT(Shown(*board->local->records), testing::ElementsAre("me 45"));

    server.On("/leaderboard/9/score", Reply{.body = R"({"social_id":"me","score":70})"});
    std::optional<BoardPlayer> answered;
    leaderboard->AddScore(5, [&](BoardPlayer row) { answered = row; }, {});
    EXPECT_EQ(board->local->records->at(0)->score, 50) << "the board holds the leaderboard's own row";
    ASSERT_TRUE(AwaitRealWork([&] { return answered.has_value(); }));
    EXPECT_EQ(answered->score, 50);
    EXPECT_EQ(leaderboard->GetBoardPlayer()->score, 70) << "the backend's total follows the answer";
    const Json sent = BodyOf(server.Requests("/leaderboard/9/score").at(0));
    EXPECT_EQ(sent["operation"], "incr");
    EXPECT_EQ(sent["score"], 5);
    Outcome again;
    leaderboard->Init(again.Success(), again.Error());
    EXPECT_FALSE(again.IsDone());
    EXPECT_TRUE(HasLogged("<Leaderboard> Multiple init requested"));
}

TEST_F(LeaderboardBoard, AFailedFirstBoardReportsOnceAndTheNextCallFetchesAgain) {
    server.On("/leaderboard/get_board_ext", Reply{.body = R"({"global":{"records":[]}})"});
    const auto leaderboard = std::make_shared<Leaderboard>(9);
    Outcome started;
    Initialize(leaderboard, started);
    EXPECT_EQ(started.errors, 1) << "a board without its local section is refused before it is cached";

    server.On("/leaderboard/get_board_ext", Reply{.body = R"({"global":{"next":77},"local":{}})"});
    ASSERT_TRUE(Board(leaderboard));
    EXPECT_EQ(server.Requests("/leaderboard/get_board_ext").size(), 2u);
    EXPECT_EQ(started.successes + started.errors, 1) << "one outcome for the start";
    EXPECT_EQ(leaderboard->GetNextUnixSeconds(), 77);
    Outcome refused;
    leaderboard->SetScore(3, refused.Success(), refused.Error());
    EXPECT_EQ(refused.error, "Can not set score to scheduled tournament!");
}

TEST_F(LeaderboardTest, FailuresReachTheErrorCallback) {
    struct Case {
        std::string name;
        Reply row;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"error status", {.status = 404, .body = R"({"error_code":7,"msg":"no board"})"}, "Error 7: no board"},
        {"created, without a row", {.status = 201, .body = R"({"score":1})"}, "The reply holds no leaderboard row"},
        {"not a row", {.body = R"([1,2])"}, "the content must be an object"},
        {"other success status", {.status = 204}, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        server.On("/leaderboard/get_user", test.row);
        Outcome outcome;
        std::make_shared<Leaderboard>(9)->Init(outcome.Success(), outcome.Error());
        ASSERT_TRUE(AwaitRealWork([&] { return outcome.IsDone(); }));
        EXPECT_EQ(outcome.errors, 1);
        EXPECT_EQ(outcome.error, test.error);
    }
    Outcome early;
    std::make_shared<Leaderboard>(9)->GetLeaderboard({}, early.Error());
    EXPECT_EQ(early.error, "Leaderboard caching system is not initialized.");
}

}  // namespace
}  // namespace test
