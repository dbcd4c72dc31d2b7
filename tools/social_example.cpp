// A host's first calls to the social client: start it, then list the suggested teams, the latest messages of the
// player's team chat and the offered tournaments.
//
//     social_example --settings settings.json --data-dir /tmp/tallyball
#include "chat/team/team_chat_manager.h"
#include "engine/core/files.h"
#include "engine/scene/frame_loop.h"
#include "platform/local/local_native_controller.h"
#include "platform/settings.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/events/tundrel.h"
#include "social/core/social.h"
#include "social/teams/team_manager.h"
#include "social/tournaments/tournament_manager.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace {

/// Joins the player's team chat and prints its latest texts; a player without a team has no chat.
engine::Task<> ShowTeamChat() {
    const auto teamChat = co_await chat::TeamChatManager::GetCurrentTeamChatAsync();
    if (!teamChat) {
        fmt::print("no team chat\n");
        co_return;
    }
    try {
        for (const auto& message : co_await teamChat->GetHistoryAsync(10))
            if (const auto text = std::dynamic_pointer_cast<chat::TextMessage>(message))
                fmt::print("{}: {}\n", text->Sender.name, text->Text);
    } catch (const engine::TaskCanceled&) {
        fmt::print("the chat history did not arrive\n");
    }
}

/// Runs once the profile is there: teams and chat are tasks, tournaments answer through callbacks.
engine::Task<> ShowTeamsAndTournaments(bool* isDone) {
    for (const auto& team : co_await social::TeamManager::SuggestedTeams())
        fmt::print("team {} \"{}\": {} of {}\n", team->id, team->name, team->size, team->capacity);
    co_await ShowTeamChat();
    social::TournamentManager::Init([isDone] {
        for (const auto& tournament : *social::TournamentManager::GetTournaments())
            fmt::print("tournament {} ends in {} s\n", tournament->TournamentId(), tournament->GetRemainingSeconds());
        *isDone = true;
    });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Shows what the social backend offers the player");
    std::string settingsFile;
    std::string dataFolder;
    options.add_option("--settings", settingsFile, "The settings file with the social hosts")->required();
    options.add_option("--data-dir", dataFolder, "Where the stored settings live")->required();
    CLI11_PARSE(options, argc, argv);
    engine::SetDataFolder(dataFolder);
    platform::Settings::Use(platform::Settings::Read(settingsFile));

    // The SDK comes first: its core hosts every social request.
    platform::InstallNativeController(std::make_unique<platform::LocalNativeController>());
    engine::GameObject::Create("sdk").Add<publisher::TundrelCore>();
    engine::FrameLoop::RunFrame(1.0 / 60);
    publisher::Tundrel::Init();

    // The chat then also starts by itself after each start of the social client while "tundrel_chat_enabled" is on.
    chat::TeamChatManager::RegisterWithSocial();
    bool isDone = false;
    social::Social& social = social::Social::Instance();
    social.OnInitializeCallback = [&isDone] {
        fmt::print("playing as {}\n", social::Social::Instance().GetPlayer().playerName.value_or("(no name)"));
        ShowTeamsAndTournaments(&isDone);
    };
    social.OnInitializeFailedCallback = [&isDone](const std::string& error) {
        fmt::print(stderr, "the social client did not start: {}\n", error);
        isDone = true;
    };
    social.Init(social::SocialConfig(social::TundrelEnvironment::Production));

    // Requests advance with the frame loop, which a game's window would drive.
    while (!isDone) {
        engine::FrameLoop::RunFrame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    engine::FrameLoop::Shutdown();
}
