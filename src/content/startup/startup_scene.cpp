#include "content/startup/startup_scene.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/startup/tundrel_ui.h"
#include "publisher/studio/com_manager.h"

namespace content {
namespace {

using namespace engine;

constexpr Color Dawn = Color::Hex(0x4FB6F5);
constexpr Color Dusk = Color::Hex(0x7B5CF0);
constexpr int DotCount = 3;
constexpr float DotBounceSeconds = 0.35f;

/// Three dots that hop one after another while the session opens.
void AddWaitingDots(GameObject& parent) {
    GameObject& row = parent.AddChild("dots");
    row.Add<RectNode>().Anchor({0.5f, 0.3f}, {260, 120});
    for (int i = 0; i < DotCount; ++i) {
        GameObject& dot = Kit::Shape(row, "dot", White, 24);
        dot.Get<UiImage>()->raycastTarget = false;
        dot.Get<RectNode>()->Anchor({0.5f, 0.5f}, {48, 48}, {(static_cast<float>(i) - 1) * 90, 0});
        MoveLocalTo(dot, {0, 36, 0}, DotBounceSeconds)
            .SetDelay(static_cast<float>(i) * DotBounceSeconds / 2)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetRealTime();
    }
}

void BuildLoader() {
    GameObject& loader = GameObject::Create("loader");
    loader.Add<Canvas>().sortOrder = 100;
    loader.Add<RectNode>();
    GameObject& top = Kit::Shape(loader, "sky", Dawn);
    top.Get<RectNode>()->Stretch();
    GameObject& glow = Kit::Shape(loader, "glow", Dusk.WithAlpha(0.55f), 600);
    glow.Get<RectNode>()->Anchor({0.5f, 0}, {1800, 1400}, {0, -700});
    glow.Get<UiImage>()->softness = 500;

    GameObject& ball = Kit::Shape(loader, "ball", Color::Hex(0x4CD964), 130);
    ball.Get<RectNode>()->Anchor({0.5f, 0.62f}, {260, 260});
    ball.Get<UiImage>()->outlineWidth = 10;
    ball.Get<UiImage>()->outlineColor = KitStyle::Current().ink;
    Kit::Label(ball, "1", 150, White, 9);

    GameObject& title = loader.AddChild("title");
    title.Add<RectNode>().Anchor({0.5f, 0.45f}, {1000, 220});
    Kit::Label(title, "TALLYBALL", 170, White, 10);
    AddWaitingDots(loader);
}

}  // namespace

void BuildStartupScene() {
    GameObject& sdk = GameObject::Create("Tundrel");
    sdk.Add<publisher::TundrelCore>();
    sdk.Add<publisher::TundrelUI>();
    BuildLoader();
}

void BuildStudioPlatform() {
    // Like every switch of the game, read once through its cache of remote values.
    publisher::ComManager::SetEnabledSwitch([] {
        return framework::PublisherExtension::GetRemoteBool(framework::RemoteKeys::EnableComManager,
                                                            framework::DefaultValueKeys::EnableComManager);
    });
    GameObject::Create("HalvexPlatform").Add<publisher::HalvexPlatformManager>();
}

}  // namespace content
