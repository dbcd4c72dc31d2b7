/*
 * Builds the two title scenes. The logo scene reuses the start-up splash and its camera, adds a
 * timed logo screen and brings up the studio platform. The loading scene draws its own canvas with
 * a ball, the title and a loading line, and the same canvas carries the components that animate
 * the text and run the loading.
 */
#include "content/startup/title_scenes.h"

#include "content/startup/startup_scene.h"
#include "content/startup/studio_splash.h"
#include "engine/render/camera.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/loading/loading_screens.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Kit;
using engine::KitStyle;

constexpr float LogoSeconds = 0.3f;
constexpr Color GameBack = Color::Hex(0x4FB6F5);

/// A full-screen canvas of one colour, drawn with a camera of its own so that nothing else shows through.
GameObject& TitleCanvas(std::string name, Color back) {
    // The camera's name is a copy made here, before the canvas takes the string by move further
    // down; the other way round it would be built from a moved-from name.
    GameObject& cameraObject = GameObject::Create(name + " camera");
    auto& camera = cameraObject.Add<engine::Camera>();
    camera.isMain = true;
    camera.clearFlags = engine::ClearFlags::SolidColor;
    camera.backgroundColor = back;
    GameObject& canvas = Kit::Canvas(std::move(name), 50);
    Kit::Shape(canvas, "back", back).Get<engine::RectNode>()->Stretch();
    return canvas;
}

// A box 1000 units wide, centred across the parent, with its middle at the given share of the
// parent's height: 0.45 puts the title above the loading line at 0.3.
GameObject& Line(GameObject& parent, std::string name, float heightShare, float height) {
    GameObject& object = parent.AddChild(std::move(name));
    object.Add<engine::RectNode>().Anchor({0.5f, heightShare}, {1000, height});
    return object;
}

}  // namespace

void BuildLogoScene() {
    BuildStudioSplash();
    GameObject::Create("Logo").Add<framework::LogoScreen>().delayTime = LogoSeconds;
    BuildStudioPlatform();
}

void BuildLoadingScene() {
    GameObject& canvas = TitleCanvas("Loading", GameBack);
    // The 130 is half the side of 260 set below; change the two together.
    GameObject& ball = Kit::Shape(canvas, "ball", Color::Hex(0x4CD964), 130);
    ball.Get<engine::RectNode>()->Anchor({0.5f, 0.62f}, {260, 260});
    ball.Get<engine::UiImage>()->outlineWidth = 10;
    ball.Get<engine::UiImage>()->outlineColor = KitStyle::Current().ink;
    Kit::Label(ball, "1", 150, engine::White, 9);
    Kit::Label(Line(canvas, "title", 0.45f, 220), "TALLYBALL", 170, engine::White, 10);
    engine::Text& loading = Kit::Label(Line(canvas, "loading", 0.3f, 100), "Loading", 64, engine::White, 5);
    // The animation works on the label made just above, so the label has to come first.
    canvas.Add<framework::LoadingScreenAnimation>().loadingText = loading;
    auto& loader = canvas.Add<framework::ScreenLoader>();
    loader.canDelay = true;
    loader.canvasGO = canvas;
    canvas.AddChild("between scenes").Add<framework::BetweenScenesValueSetter>();
}

}  // namespace content
