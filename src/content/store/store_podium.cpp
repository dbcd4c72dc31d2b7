#include "content/store/store_podium.h"

#include "content/balls/looks.h"
#include "content/scene/spin.h"
#include "engine/render/mesh_renderer.h"
#include "metagame/store/store_cosmetic_controller.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

/// Metres: far above every level, so that no road shows behind the podium.
constexpr Vec3 StagePosition{0, 400, 0};
constexpr float ItemHeight = 1.15f;  ///< Of the shown ball's centre above the stage.
constexpr float TurnDegreesPerSecond = 35;
/// A phone's narrow view from the podium camera is about three metres across: the stage is built at half size.
constexpr float StageScale = 0.45f;
/// The podium camera's framing (its follow offset of (0, 2.5, 6.5) in the target's heading) looks at a point one
/// metre above its target; a target below the item puts the item in the upper half, clear of the store's panel,
/// with room under the title for the tallest hat on a phone and on a tablet alike.
constexpr Vec3 TargetPosition{0, -1.6f, 0};
constexpr Vec3 CameraOffset{0, 2.5f, 6.5f};

std::shared_ptr<const engine::Mesh> Drum(float radius, float height, Color color) {
    engine::Mesh mesh = engine::MakeCylinder(radius, height, 64);
    mesh.SetColor(color);
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

}  // namespace

StorePodium BuildStorePodium(GameObject& sceneRoot) {
    GameObject& root = sceneRoot.AddChild("StorePodium", StagePosition);
    GameObject& stage = root.AddChild("Stage");
    stage.SetLocalScale(StageScale);
    const auto material = GlossyMaterial("Podium", engine::White, {0.7f, 0.4f, 0.4f});
    GameObject& base = stage.AddChild("Base", {0, -0.35f, 0});
    base.Add<engine::MeshRenderer>(Drum(2.3f, 0.5f, Color::Hex(0x6B4FD8)), material);
    GameObject& rim = stage.AddChild("Rim", {0, -0.02f, 0});
    rim.Add<engine::MeshRenderer>(Drum(2.0f, 0.16f, palette::Gold), material);

    GameObject& turntable = stage.AddChild("Turntable");
    auto& spin = turntable.Add<Spin>();
    spin.degreesPerSecond = TurnDegreesPerSecond;
    spin.bobMetres = 0;
    GameObject& top = turntable.AddChild("Top", {0, 0.08f, 0});
    top.Add<engine::MeshRenderer>(Drum(1.8f, 0.08f, Color::Hex(0xFFF7E8)), material);
    GameObject& item = turntable.AddChild("Item", {0, ItemHeight, 0});
    root.Add<metagame::StoreCosmeticController>().targetParent = item;

    GameObject& target = root.AddChild("CameraTarget", TargetPosition);
    GameObject& pose = target.AddChild("CameraPose", CameraOffset);
    pose.SetLocalRotation(engine::LookRotation(Vec3(0, 1, 0) - CameraOffset));
    root.SetActive(false);
    return {root, target, pose};
}

}  // namespace content
