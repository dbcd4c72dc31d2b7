#include "app/assembly.h"

#include "chat/team/team_chat_manager.h"
#include "content/scenes.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"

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

}  // namespace

void Assemble(const LaunchOptions& options) {
    engine::SetDataFolder(options.dataFolder ? *options.dataFolder : PreferenceFolder());
    engine::Random::Shared() = engine::Random(options.seed);
    engine::Time::SetTargetFrameRate(options.framesPerSecond);
    // The social client is carried but not started by the game; when something starts it, the chat follows.
    chat::TeamChatManager::RegisterWithSocial();
    content::RegisterScenes();
    engine::Scenes::Load(0);
}

}  // namespace app
