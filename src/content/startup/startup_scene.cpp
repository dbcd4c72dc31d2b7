/*
 * Builds the objects of the first scene: the SDK's object, the splash, a hidden loader with its
 * dots, and the warm-up. The studio platform has a function of its own, since its switch depends
 * on a remote value that is not there yet when the first scene is built.
 */
#include "content/startup/startup_scene.h"

#include "content/startup/studio_splash.h"
#include "content/startup/warm_up.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/kit.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_image.h"
#include "framework/remote/publisher_extension.h"
#include "framework/remote/remote_keys.h"
#include "publisher/core/tundrel_core.h"
#include "publisher/startup/tundrel_ui.h"
#include "publisher/studio/com_manager.h"

namespace content {
namespace {

using namespace engine;

constexpr int DotCount = 3;
constexpr float DotBounceSeconds = 0.35f;

/// Three dots that hop one after another while the session opens.
void AddWaitingDots(GameObject& parent) {
    GameObject& row = parent.AddChild("dots");
    row.Add<RectNode>().Anchor({0.5f, 0.3f}, {260, 120});
    for (int i = 0; i < DotCount; ++i) {
        GameObject& dot = Kit::Shape(row, "dot", White, 24);
        dot.Get<UiImage>()->raycastTarget = false;
        // The offsets come to -90, 0 and 90, which leaves 42 units between dots 48 wide. The 1
        // subtracted centres a row of three; another DotCount needs another middle.
        dot.Get<RectNode>()->Anchor({0.5f, 0.5f}, {48, 48}, {(static_cast<float>(i) - 1) * 90, 0});
        // The delays are 0, 0.175 and 0.35 seconds, so the third dot sets off as the first reaches
        // its top. Up and down together take 0.7 seconds.
        MoveLocalTo(dot, {0, 36, 0}, DotBounceSeconds)
            .SetDelay(static_cast<float>(i) * DotBounceSeconds / 2)
            .SetLoops(Tween::Forever, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetRealTime();
    }
}

/// The dots under the splash while the session opens. The start-up screen shows it.
void BuildLoader() {
    GameObject& loader = GameObject::Create("loader");
    // Switched off before the canvas and the dots are added, so that building it shows nothing.
    loader.SetActive(false);
    loader.Add<Canvas>().sortOrder = 100;
    loader.Add<RectNode>();
    AddWaitingDots(loader);
}

}  // namespace

void BuildStartupScene() {
    GameObject& sdk = GameObject::Create("Tundrel");
    sdk.Add<publisher::TundrelCore>();
    sdk.Add<publisher::TundrelUI>();
    BuildStudioSplash();
    BuildLoader();
    GameObject::Create("WarmUp").Add<GameSceneWarmUp>();
}

void BuildStudioPlatform() {
    // Like every switch of the game, read once through its cache of remote values.
    publisher::ComManager::SetEnabledSwitch([] {
        // Read when the switch is asked, not when it is set here.
        return framework::PublisherExtension::GetRemoteBool(framework::RemoteKeys::EnableComManager,
                                                            framework::DefaultValueKeys::EnableComManager);
    });
    GameObject::Create("HalvexPlatform").Add<publisher::HalvexPlatformManager>();
}

}  // namespace content
