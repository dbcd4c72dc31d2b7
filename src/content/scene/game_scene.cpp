#include "content/scene/game_scene.h"

#include "content/balls/looks.h"
#include "content/levels/level_builder.h"
#include "content/scene/follow_camera.h"
#include "content/scene/game_interface.h"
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

constexpr double LogoSeconds = 1.2;
constexpr double LoadingSeconds = 0.6;

void AddCamera(GameObject& root) {
    GameObject& cameraObject = root.AddChild("MainCamera", {0, 8, -10});
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.isMain = true;
    camera.fieldOfView = 58;
    camera.farClip = 400;
    cameraObject.Add<FollowCamera>();
}

/// A plain screen with the game's name, which moves on to `next` after `seconds`.
class TitleCard : public engine::Component {
public:
    std::string next;
    double seconds = 1;

private:
    void OnStart() override {
        engine::CallAfter(this, seconds, [this] { engine::Scenes::Load(next); });
    }
};

void BuildTitleScene(std::string_view caption, std::string next, double seconds) {
    GameObject& root = GameObject::Create("Title");
    root.AddChild("Camera").Add<engine::Camera>().isMain = true;
    GameObject& canvasObject = root.AddChild("Canvas");
    canvasObject.Add<engine::Canvas>();
    GameObject& back = canvasObject.AddChild("Back");
    back.Add<engine::RectNode>().Stretch();
    back.Add<engine::UiImage>().color = palette::Player;
    GameObject& title = canvasObject.AddChild("Name");
    title.Add<engine::RectNode>().Anchor({0.5f, 0.55f}, {1000, 300});
    auto& text = title.Add<engine::Text>();
    text.text = std::string(caption);
    text.fontSize = 150;
    text.outlineWidth = 12;
    text.outlineColor = palette::Outline;
    auto& card = root.Add<TitleCard>();
    card.next = std::move(next);
    card.seconds = seconds;
}

}  // namespace

void BuildGameScene() {
    framework::LoadingStateHandler::ChangeLoadingStatus(false);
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
    BuildGameInterface(root.AddChild("Canvas"));
    root.AddChild("Game").Add<framework::GameManager>();
}

void BuildLogoScene() {
    BuildTitleScene("TALLYBALL", "Loading", LogoSeconds);
}

void BuildLoadingScene() {
    framework::LoadingStateHandler::ChangeLoadingStatus(true);
    BuildTitleScene("LOADING…", "GameScene", LoadingSeconds);
}

}  // namespace content
