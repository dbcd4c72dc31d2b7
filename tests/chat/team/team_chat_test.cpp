/*
 * Tests the team chat manager end to end against loopback HTTP and websocket servers. The fixture
 * signs a player into team 7, subscribes to the manager's events and records them as short
 * strings, while a responder on the server's thread acknowledges commands. Tests push server
 * events through Deliver, which returns only once the client has logged a marker sent after the
 * event. They then compare the recorded events, the manager's message list and the commands that
 * the server received. State that the responder reads is changed under the mutex, and time-outs
 * are reached by stepping game time.
 */
#include "chat/support/chat_test.h"
#include "chat/team/team_chat_manager.h"

#include "engine/core/strings.h"
#include "social/teams/team_service.h"

#include <mutex>

namespace test {
namespace {

using chat::ChatMessage;
using chat::HelpMessage;
using chat::TeamChatManager;
using testing::ElementsAre;
using testing::StartsWith;

// Serves both as a team member and as a pending join request; "s-1" gets the player name "P s-1".
Json Member(const std::string& socialId, int role) {
    return {{"social_id", socialId}, {"role", role}, {"player_info", {{"player_name", "P " + socialId}}}};
}

// Builds a message as the server sends it, with the content under a key derived from the kind:
// "text" goes under "text_message", "help_request" under its own name.
Json Record(const std::string& id, const std::string& kind, Json content = nullptr) {
    // The comparison is exact, so a kind of "TEXT" without content would get an empty object,
    // although the next line still files it under "text_message".
    if (content.is_null()) content = kind == "text" ? Json("words") : Json::object();
    const std::string member = ToLower(kind) == "text" ? "text_message" : ToLower(kind);
    return {{"id", id},
            {"sender", "p-" + id},
            {"sender_name", "Bo"},
            {"payload_type", kind},
            {"payload", {{member, content}}}};
}

// Records manager events in the order they are raised, so tests can check both which events came
// and their sequence.
class TeamChatTest : public ChatTest {
protected:
    /// A team "7" in which the player has that role, with these pending join requests.
    void JoinTeam(int role = 1, Json joinRequests = Json::array()) {
        // The replies and the responder are in place before signing in, because getting the
        // manager already uses them.
        Json team = {{"team_id", "7"}, {"team_members", Json::array({Member("s-1", role), Member("s-2", 1)})}};
        server.On("/team/detail", Reply{.body = DumpJson(team)});
        server.On("/team/join_requests", Reply{.body = DumpJson(joinRequests)});
        chatServer.SetResponder([this](const std::string& text) { return Respond(ParseJson(text)); });
        SignIn("s-1", "7");
        manager = Await(TeamChatManager::GetCurrentTeamChatAsync());
        ASSERT_TRUE(manager);
        // Subscribed once the manager exists, so status changes raised before that are not in the
        // record.
        manager->OnChatAvailableStatusChanged.Subscribe(this, [this](bool is) { available.push_back(is); });
        manager->OnError.Subscribe(this, [this](const std::string& title, const std::string& message) {
            errors.push_back(title + ": " + message);
        });
        manager->OnNewMessage.Subscribe(this, [this](const auto& message) { seen.push_back("new " + message->ID); });
        manager->OnMessageUpdate.Subscribe(this,
                                           [this](const auto& message) { seen.push_back("update " + message->ID); });
        manager->OnMessageDelete.Subscribe(this,
                                           [this](const auto& message) { seen.push_back("delete " + message->ID); });
        manager->OnHelpMessageReceived.Subscribe(this,
                                                 [this](const auto& help) { seen.push_back("help " + help->ID); });
        manager->OnPlayerKicked.Subscribe(this, [this] { seen.push_back("kicked"); });
    }

    // Runs on the server's thread for each message received. It acknowledges a command by echoing
    // its id as source_event_id; connect and silenced types get no answer.
    std::vector<std::string> Respond(const Json& command) {
        const std::scoped_lock lock(mutex);
        const std::string type = command["type"];
        if (type == "connect" || silenced.contains(type)) return {};
        Json payload = {{"payload_type", type}, {"source_event_id", command["id"]}};
        // History travels inside the acknowledgment, in a payload of its own kind that has no
        // source_event_id.
        if (type == "history_requested")
            payload = {{"payload_type", "history_delivered"},
                       {"payload", {{"messages", history}, {"has_more", false}}}};
        // A set historyChannel replaces the channel in every acknowledgment, not just those for
        // history.
        return {DumpJson(
            {{"type", "acked"}, {"channel", historyChannel.value_or(command["channel"])}, {"payload", payload}})};
    }

    // Sends one event and waits until the client has received it. The second message is a fence on
    // a channel of its own: messages arrive in order, so once the fence is logged the event before
    // it has arrived too.
    void Deliver(const std::string& type, const Json& payload, const std::string& channel = "team_7") {
        chatServer.Send(DumpJson({{"type", type}, {"channel", channel}, {"payload", payload}}));
        chatServer.Send(DumpJson({{"type", "message_deleted"}, {"channel", "fence"}, {"payload", {{"id", "x"}}}}));
        // The search text has type before channel, so it depends on the dump keeping the key order
        // written above. Earlier fences remain in the log, hence the comparison with the running
        // count.
        ASSERT_TRUE(AwaitRealWork(
            [&] { return CountLinesWith("Received: {\"type\":\"message_deleted\",\"channel\":\"fence\"") > fences; }));
        ++fences;
    }

    std::size_t CountLinesWith(std::string_view part) const {
        return static_cast<std::size_t>(
            std::ranges::count_if(logLines, [&](const auto& line) { return line.find(part) != line.npos; }));
    }

    /// A text that the server receives and never acknowledges.
    Task<> SendTextUnanswered(const std::string& text) {
        {
            const std::scoped_lock lock(mutex);
            // Silenced before the send starts; otherwise the server's thread could acknowledge the
            // text first.
            silenced.insert("new_message");
        }
        const auto sending = manager->SendTextMessageAsync(text);
        // Sent looks at everything received so far, so this wait works only for the first text
        // message of a test.
        EXPECT_TRUE(AwaitRealWork([&] { return !Sent("new_message").empty(); }));
        return sending;
    }

    std::vector<std::string> ListedIds() const {
        std::vector<std::string> ids;
        for (const auto& message : manager->Messages()) ids.push_back(message->ID);
        return ids;
    }

    // Parses all received texts again on each call and returns the matching commands in order of
    // arrival.
    std::vector<Json> Sent(const std::string& type) const {
        std::vector<Json> commands;
        for (const auto& text : chatServer.Received())
            if (const Json command = ParseJson(text); command["type"] == type) commands.push_back(command);
        return commands;
    }

    std::shared_ptr<TeamChatManager> manager;
    std::mutex mutex;  ///< Guards what the server's thread reads: the next three.
    Json history = Json::array();
    std::optional<std::string> historyChannel;
    std::set<std::string> silenced;
    std::vector<bool> available;
    std::vector<std::string> errors;
    std::vector<std::string> seen;
    std::size_t fences = 0;
};

TEST_F(TeamChatTest, JoinsTheTeamChannelWithAConnectFrame) {
    JoinTeam();
    EXPECT_EQ(manager->ChannelId(), "team_7");
    EXPECT_TRUE(manager->IsInitialized());
    // The manager can be ready before its connect frame has reached the server, so the test waits
    // for the frame.
    ASSERT_TRUE(AwaitRealWork([&] { return !chatServer.Received().empty(); }));
    const Json join = ParseJson(chatServer.Received()[0]);
    EXPECT_EQ(join["type"], "connect");
    EXPECT_EQ(join["channel"], "team_7");
    EXPECT_EQ(join["payload"], Json::object());

    // Two requests made before either is awaited must share the existing manager, and no second
    // connect may be sent.
    const auto first = TeamChatManager::GetCurrentTeamChatAsync();
    const auto second = TeamChatManager::GetCurrentTeamChatAsync();
    EXPECT_EQ(Await(first), manager);
    EXPECT_EQ(Await(second), manager);
    EXPECT_EQ(Sent("connect").size(), 1u);
}

TEST_F(TeamChatTest, PlayerWithoutATeamGetsNoChat) {
    // With no team id the player reply has no team object, which leads to a null manager and one
    // log line instead of an error.
    SignIn("s-1");
    EXPECT_EQ(Await(TeamChatManager::GetCurrentTeamChatAsync()), nullptr);
    EXPECT_EQ(CountLinesWith("<TeamChatManager> Player is not in a team"), 1u);
}

TEST_F(TeamChatTest, ServerEventsKeepTheChannelList) {
    JoinTeam();
    int left = 0;
    int joined = 0;
    social::TeamService::OnTeamLeft().Subscribe(this, [&] { ++left; });
    social::TeamService::OnTeamJoined().Subscribe(this, [&] { ++joined; });

    // Messages b and a arrive in that order but are listed as a, b. The repeated a, the message
    // for team_8 and the text without content raise no event.
    Deliver("message_created", Record("b", "text"));
    Deliver("message_created", Record("a", "help_request", {{"requested", 3}}));
    Deliver("message_created", Record("a", "help_request", {{"requested", 3}}));
    Deliver("message_created", Record("z", "text"), "team_8");
    Deliver("message_created", Record("t", "TEXT", "shout"));
    Deliver("message_created", {{"id", "n"}, {"payload_type", "text"}, {"payload", Json::object()}});
    // An update for the unknown id c adds it to the list, yet is reported as an update and not as
    // new.
    Deliver("message_updated", Record("c", "text"));
    Deliver("message_updated", Record("b", "text", "edited"));
    Deliver("message_deleted", {{"id", "t"}});
    // Kick and join_accept records act as signals: neither shows up in the list, and at the end
    // the left and joined events have each been raised once.
    Deliver("message_created", Record("k", "kick"));
    Deliver("message_created", Record("j", "join_accept"));

    EXPECT_THAT(ListedIds(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(seen, ElementsAre("new b", "new a", "help a", "new t", "update c", "update b", "delete t", "kicked"));
    // The requested amount becomes Max, and the absent senders field gives an empty list.
    const auto help = std::dynamic_pointer_cast<HelpMessage>(manager->Messages()[0]);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->Max, 3);
    EXPECT_TRUE(help->Senders.empty());
    EXPECT_EQ(help->Sender.name, "Bo");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(joined, 1);
}

TEST_F(TeamChatTest, HistoryListsJoinRequestsOnlyForLeaders) {
    const struct {
        const char* name;
        int role;
        bool hasMemberList;
        std::size_t joinRequests;
    } cases[] = {{"member", 1, true, 0}, {"co-leader", 2, true, 1}, {"leader", 3, true, 1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Only the first case joins, as a plain member. The later cases change nothing but the
        // team detail reply, so they pass only if loading history reads the role afresh.
        if (!manager) JoinTeam(each.role, Json::array({Member("r-1", 0)}));
        server.On("/team/detail", Reply{.body = DumpJson({{"team_id", "7"},
                                                          {"team_members", Json::array({Member("s-1", each.role)})}})});
        {
            const std::scoped_lock lock(mutex);
            // The join_request record is left out for every role: three records give two messages.
            // Leaders get one more, built from the join request endpoint, with a generated id.
            history = Json::array({Record("m2", "text"), Record("j", "join_request"), Record("m1", "help_request")});
        }
        const chat::ChatMessages result = Await(manager->GetHistoryAsync());
        std::vector<std::string> ids;
        for (const auto& message : result) ids.push_back(message->ID);
        ASSERT_EQ(ids.size(), 2 + each.joinRequests);
        EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 2), ElementsAre("m2", "m1"));
        if (each.joinRequests) EXPECT_THAT(ids[2], StartsWith("join_request_r-1_"));
    }
    const Json request = Sent("history_requested").at(0)["payload"];
    EXPECT_EQ(request["from_message_id"], "");
    EXPECT_EQ(request["limit"], 100);
    EXPECT_THAT(std::string(request["request_id"]), testing::MatchesRegex("[0-9a-f-]{36}"));
    // The result keeps the server's order, m2 before m1, while the manager's own list has m1 first
    // and the join request at the end.
    const auto ids = ListedIds();
    ASSERT_GE(ids.size(), 3u);
    EXPECT_THAT(std::vector(ids.begin(), ids.begin() + 2), ElementsAre("m1", "m2"));
    EXPECT_THAT(ids.back(), StartsWith("join_request_r-1_"));
}

TEST_F(TeamChatTest, TeamWithoutMemberListShowsNoJoinRequestsAndNoError) {
    JoinTeam(3, Json::array({Member("r-1", 0)}));
    // The player joined as a leader with a request pending, but a null member list no longer shows
    // a role. History must then give just its one message and log no error.
    server.On("/team/detail", Reply{.body = R"({"team_id":"7","team_members":null})"});
    {
        const std::scoped_lock lock(mutex);
        history = Json::array({Record("m1", "text")});
    }
    EXPECT_EQ(Await(manager->GetHistoryAsync()).size(), 1u);
    EXPECT_EQ(CountLinesWith("Error fetching join requests"), 0u);
}

TEST_F(TeamChatTest, HistoryOfAnotherChannelEndsTheRequestAfterTenGameSeconds) {
    JoinTeam();
    {
        const std::scoped_lock lock(mutex);
        historyChannel = "team_8";
    }
    const auto loading = manager->GetHistoryAsync();
    // Waits until the wrongly addressed reply has arrived, so the request goes on running despite
    // an answer and not for lack of one.
    ASSERT_TRUE(AwaitRealWork([&] { return CountLinesWith("\"channel\":\"team_8\"") > 0; }));
    StepSeconds(9);
    EXPECT_TRUE(loading.IsRunning());
    // 9 + 1.5 = 10.5 game seconds, just past the limit of ten.
    StepSeconds(1.5);
    ASSERT_TRUE(loading.IsDone());
    EXPECT_THROW(loading.Result(), TaskCanceled);
    EXPECT_EQ(CountLinesWith("<TeamChatManager> History request timed out"), 1u);
    EXPECT_EQ(CountLinesWith("<TeamChatManager> History request canceled: "), 1u);
}

TEST_F(TeamChatTest, HelpRequestsAndHelpsAreAcknowledged) {
    JoinTeam();
    Deliver("message_created", Record("h1", "help_request", {{"requested", 2}, {"senders", nullptr}}));
    // Zero is refused before anything is sent, so the first request_help that the server sees is
    // the one for 3.
    Await(manager->RequestHelpAsync(0));
    Await(manager->RequestHelpAsync(3));
    Await(manager->SendHelpAsync("h1"));
    // h2 is not known yet. The help is remembered, and when h2 arrives below it is already marked
    // as helped by this player.
    Await(manager->SendHelpAsync("h2"));
    Await(manager->SendTextMessageAsync("   "));
    Deliver("message_created", Record("h2", "help_request", {{"requested", 1}}));

    EXPECT_THAT(errors, ElementsAre("Input Error: Help request amount must be positive",
                                    "Input Error: Message cannot be empty"));
    EXPECT_EQ(Sent("request_help").at(0)["payload"], Json({{"requested", 3}}));
    EXPECT_EQ(Sent("send_help").at(0)["payload"], Json({{"target_message_id", "h1"}}));
    // The acknowledged help for h1 raises a second pair of events, update and help; h2 raises only
    // its first pair.
    EXPECT_THAT(seen, ElementsAre("new h1", "help h1", "update h1", "help h1", "new h2", "help h2"));
    for (const auto& message : manager->Messages())
        EXPECT_TRUE(std::dynamic_pointer_cast<HelpMessage>(message)->IsHelpedByMe) << message->ID;
}

TEST_F(TeamChatTest, UnacknowledgedTextIsReportedAfterTheTimeOut) {
    JoinTeam();
    const auto sending = SendTextUnanswered("hello");
    // The denial names no command, so it is reported at once but does not end the send. The send's
    // own error follows after the time-out.
    Deliver("denied", {{"reason", "Slow down"}});
    StepSeconds(10.5);
    ASSERT_TRUE(sending.IsDone());
    // The failure reaches the player through OnError; the task itself completes without throwing.
    EXPECT_NO_THROW(sending.Result());
    EXPECT_THAT(errors, ElementsAre("Request Denied: Slow down",
                                    "Send Error: Failed to send message. Reason: Server acknowledgment timed out"));
}

TEST_F(TeamChatTest, OverlappingJoinRequestRefreshesListEachRequestOnce) {
    JoinTeam(3, Json::array({Member("r-1", 0), Member("r-2", 0)}));
    // Each event makes the manager fetch the whole list, so r-1 and r-2 are delivered twice. Four
    // entries must still end as two messages and two new events.
    Deliver("message_created", Record("x", "join_request"));
    Deliver("message_created", Record("y", "join_request"));
    ASSERT_TRUE(AwaitRealWork([&] { return server.Requests("/team/join_requests").size() == 2; }));
    // The server having seen both requests does not mean that their replies are processed, so the
    // transfers are settled before the list is read.
    SettleTransfers();
    std::vector<std::string> requesters;
    for (const auto& message : manager->Messages())
        requesters.push_back(std::dynamic_pointer_cast<chat::JoinRequestMessage>(message)->RequestingSocialId);
    EXPECT_THAT(requesters, testing::UnorderedElementsAre("r-1", "r-2"));
    EXPECT_EQ(std::ranges::count_if(seen, [](const auto& event) { return event.starts_with("new join_request_"); }), 2);
}

TEST_F(TeamChatTest, RejoinsTheChannelAfterAReconnection) {
    JoinTeam();
    // The server must have the first connection before Drop, which throws when no client has
    // connected. It also makes the count of two below mean a real rejoin.
    ASSERT_TRUE(AwaitRealWork([&] { return Sent("connect").size() == 1; }));
    chatServer.Drop();
    ASSERT_TRUE(AwaitRealWork([&] { return !available.empty(); }));
    // Losing the connection reports unavailable twice; after the rejoin, available is reported
    // exactly once.
    EXPECT_THAT(available, ElementsAre(false, false));
    ASSERT_TRUE(AwaitRealWork([&] { return manager->IsInitialized() && Sent("connect").size() == 2; }));
    EXPECT_EQ(available.back(), true);
    EXPECT_EQ(std::ranges::count(available, true), 1);
}

TEST_F(TeamChatTest, ReplacedManagerFinishesItsSendAndNoLongerListens) {
    JoinTeam();
    const auto sending = SendTextUnanswered("before the move");

    // The player now belongs to team 8, so the next call returns a different manager while the old
    // one still has a send running.
    server.On("/player", Reply{.body = R"({"social_id":"s-1","team":{"team_id":"8"}})"});
    const auto moved = Await(TeamChatManager::GetCurrentTeamChatAsync());
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->ChannelId(), "team_8");
    const std::weak_ptr<TeamChatManager> replaced = manager;
    // Drops the test's own reference, which leaves the running send to keep the old manager alive.
    manager.reset();
    ASSERT_FALSE(replaced.expired()) << "its running send keeps it";

    const Json command = Sent("new_message").at(0);
    // The responder is silent for new_message, so the acknowledgment is sent by hand with the
    // command's own id.
    Deliver("acked", {{"payload_type", "new_message"}, {"source_event_id", command["id"]}});
    // The fixture's handlers are subscribed only to the old manager, so an empty record shows that
    // it ignored this text.
    Deliver("message_created", Record("late", "text"));
    ASSERT_TRUE(sending.IsDone());
    EXPECT_NO_THROW(sending.Result());
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(seen.empty()) << "a replaced manager reacts to nothing";
    // One more step lets go of the finished send's hold on the manager, which can then be
    // destroyed.
    Step();
    EXPECT_TRUE(replaced.expired());
}

}  // namespace
}  // namespace test
