#include "content/scene/game_scene.h"

#include "content/balls/looks.h"
#include "content/levels/level_builder.h"
#include "content/scene/follow_camera.h"
#include "content/scene/game_screens.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/game/game_manager.h"
#include "framework/levels/level_manager.h"
#include "framework/score/score_manager.h"

namespace content {
namespace {

using engine::GameObject;

void AddCamera(GameObject& root) {
    GameObject& cameraObject = root.AddChild("MainCamera", {0, 8, -10});
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.isMain = true;
    camera.fieldOfView = 58;
    camera.farClip = 400;
    cameraObject.Add<FollowCamera>();
}

}  // namespace

void BuildGameScene() {
    GameObject& root = GameObject::Create("GameScene");
    root.AddChild("State").Add<framework::GameStateHandler>();
    auto& levels = root.AddChild("Levels").Add<framework::LevelManager>();
    for (LevelFile& level : ReadDesignedLevels()) {
        Theme theme = ReadTheme(level.theme);
        levels.levelList.push_back(BuildLevelTemplate(std::move(level), std::move(theme)));
    }
    levels.tutorialLevelCount = std::min<int>(3, static_cast<int>(levels.levelList.size()));
    root.AddChild("Score").Add<framework::ScoreManager>();
    root.AddChild("Input").Add<framework::InputManager>();
    AddCamera(root);
    BuildGameScreens(root.AddChild("Canvas"));
    root.AddChild("Game").Add<framework::GameManager>();
}

}  // namespace content
