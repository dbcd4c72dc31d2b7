#include "content/scenes.h"

#include "content/startup/startup_scene.h"
#include "engine/scene/scenes.h"

namespace content {

void RegisterScenes() {
    engine::Scenes::Register("Startup", BuildStartupScene);
}

}  // namespace content
