#include "app/assembly.h"

#include "ads/wrapper/sdk_ads_adapters.h"
#include "chat/team/team_chat_manager.h"
#include "content/scenes.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "platform/local/local_native_controller.h"
#include "platform/quit_signals.h"
#include "platform/settings.h"
#include "publisher/adapters/local_adapters.h"
#include "publisher/core/remote_config.h"

#include <SDL.h>

#include <stdexcept>

namespace app {
namespace {

engine::Path PreferenceFolder() {
    char* folder = SDL_GetPrefPath("Tallyball", "Tallyball");
    if (!folder) throw std::runtime_error(std::string("No folder for the saved game: ") + SDL_GetError());
    engine::Path path(folder);
    SDL_free(folder);
    return path;
}

/// The SDK's adapters register with its core after the first scene is built and before it starts.
void LoadAdaptersWithTheFirstScene() {
    auto connection = std::make_shared<engine::Connection>();
    *connection = engine::Scenes::OnLoaded().Subscribe(engine::Lifetime::Process(), [connection] {
        connection->Disconnect();
        publisher::LoadLocalAdapters();
        ads::TundrelAdsLoad::FirstSceneLoading();
        ads::PentraxAdsLoad::FirstSceneLoading();
    });
}

}  // namespace

void Assemble(const LaunchOptions& options) {
    platform::WatchQuitSignals();
    if (options.settingsFile) platform::Settings::Use(platform::Settings::Read(*options.settingsFile));
    engine::SetDataFolder(options.dataFolder ? *options.dataFolder : PreferenceFolder());
    engine::Random::Shared() = engine::Random(options.seed);
    engine::Time::SetTargetFrameRate(options.framesPerSecond);
    platform::InstallNativeController(std::make_unique<platform::LocalNativeController>());
    // As the backend's configuration, so that the store reads them as it reads its own.
    if (!options.remoteValues.empty())
        publisher::RemoteConfig::GetInstance().InitValues(options.remoteValues, "command line");
    // The social client is carried but not started by the game; when something starts it, the chat follows.
    chat::TeamChatManager::RegisterWithSocial();
    content::RegisterScenes();
    LoadAdaptersWithTheFirstScene();
    engine::Scenes::Load(0);
}

}  // namespace app
