#include "content/scenes.h"

#include "content/scene/game_scene.h"
#include "content/startup/startup_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterScenes() {
    // The start-up scene loads the one after it by its index.
    engine::Scenes::Register("Startup", BuildStartupScene);
    engine::Scenes::Register("Logo", BuildLogoScene);
    engine::Scenes::Register("Loading", BuildLoadingScene);
    engine::Scenes::Register("Game", BuildGameScene);
}

}  // namespace content
