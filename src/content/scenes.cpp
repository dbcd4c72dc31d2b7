/*
 * Ties four scene names to the functions that build them; the functions are only handed over here,
 * not called, and Startup is registered first.
 */
#include "content/scenes.h"

#include "content/scene/game_scene.h"
#include "content/startup/startup_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterScenes() {
    engine::Scenes::Register("Startup", BuildStartupScene);
    engine::Scenes::Register("Logo", BuildLogoScene);
    engine::Scenes::Register("Loading", BuildLoadingScene);
    engine::Scenes::Register("GameScene", BuildGameScene);
}

}  // namespace content
