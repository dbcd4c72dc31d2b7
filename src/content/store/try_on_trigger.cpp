/*
 * Builds one gate on a road from a root object that the caller supplies. The root carries the
 * spline positioner, the trigger box and the preview component, while what the player sees hangs
 * under one child. The preview component gets references to that child, to two empty mounts inside
 * it and to a template for the burst, so this code only wires the parts and chooses no cosmetic
 * itself. The arch mesh and its material are made on the first call and shared by later gates.
 */
#include "content/store/try_on_trigger.h"

#include "content/balls/looks.h"
#include "content/scene/spin.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline_positioner.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

constexpr float ArchRadius = 2.2f;  ///< Metres.
constexpr float ItemHeight = 2.2f;  ///< Of the shown item's centre over the road.
constexpr float ItemScale = 0.8f;

// Matrices apply right to left: the torus is first turned upright, then lifted by its own radius
// of 2.2 m, so the ring's centreline meets the road at y = 0.
std::shared_ptr<const engine::Mesh> ArchMesh() {
    static const auto mesh = [] {
        engine::Mesh torus = engine::MakeTorus(ArchRadius, 0.18f, 48, 10);
        torus.SetColor(palette::Gold);
        const engine::Mat4 stand =
            glm::translate(engine::Mat4(1), Vec3(0, ArchRadius, 0)) * glm::mat4_cast(engine::Euler({90, 0, 0}));
        engine::Mesh foot = engine::MakeCylinder(0.35f, 0.2f, 20);
        foot.SetColor(Color::Hex(0x6B4FD8));
        std::vector<engine::MeshPart> parts{{torus, stand},
                                            {foot, glm::translate(engine::Mat4(1), Vec3(-ArchRadius, 0.1f, 0))},
                                            {foot, glm::translate(engine::Mat4(1), Vec3(ArchRadius, 0.1f, 0))}};
        return std::make_shared<const engine::Mesh>(engine::Combine(parts, false));
    }();
    return mesh;
}

/// A ring of sparks where the ball changes its look.
engine::Template<> ChangeBurst() {
    // Returns a recipe and spawns nothing here; the particle system comes into being only when the
    // template is run on a root.
    return [](GameObject& root) -> GameObject& {
        root.name = "TryOnBurst";
        auto& system = root.Add<engine::ParticleSystem>();
        // A burst is spent after its 40 sparks, so its object removes itself and repeated changes
        // leave none behind.
        system.stopAction = engine::StopAction::Destroy;
        system.simulationSpace = engine::SimulationSpace::World;
        system.shape = engine::EmitterShape::Sphere;
        system.shapeRadius = 1;
        system.startColor = palette::Gold;
        system.bursts = {{0, 40}};
        system.startSpeed = {3, 7};
        system.startLifetime = {0.4f, 0.8f};
        system.startSize = {0.15f, 0.4f};
        system.drag = 2;
        system.colorOverLifetime = {{{0, engine::White}, {0.7f, engine::White}, {1, Color(1, 1, 1, 0)}}};
        return root;
    };
}

}  // namespace

metagame::CostumePreviewTrigger& BuildTryOnTrigger(GameObject& root, engine::Spline& road, double metres, float side) {
    root.name = "TryOn";
    auto& positioner = root.Add<engine::SplinePositioner>();
    positioner.spline = road;
    positioner.placement = engine::SplinePlacement::Distance;
    positioner.motionOffset = {side, 0};
    positioner.SetDistance(metres);

    // The visible parts sit apart from the root, so they can be switched as one without touching
    // the positioner or the trigger.
    GameObject& shown = root.AddChild("Shown");
    static const auto material = GlossyMaterial("TryOnArch", engine::White, {0.9f, 0.9f, 0.7f});
    shown.AddChild("Arch").Add<engine::MeshRenderer>(ArchMesh(), material);
    GameObject& item = shown.AddChild("Item", {0, ItemHeight, 0});
    item.SetLocalScale(ItemScale);
    auto& spin = item.Add<Spin>();
    spin.degreesPerSecond = 90;
    // Both mounts hang under the spinning item, so costume and accessory turn together and take
    // its scale: the offset of -0.6 becomes 0.48 m.
    GameObject& costumeRoot = item.AddChild("Costume");
    GameObject& accessoryRoot = item.AddChild("Accessory", {0, -0.6f, 0});

    auto& trigger = root.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    // Spans the ring's full 4.4 m in width and height; the centre at 2.2 m puts the bottom on the
    // road.
    trigger.size = {2 * ArchRadius, 2 * ArchRadius, 1};
    trigger.center = {0, ArchRadius, 0};

    auto& preview = root.Add<metagame::CostumePreviewTrigger>();
    preview.root = shown;
    preview.previewRootCostume = costumeRoot;
    preview.previewRootAcc = accessoryRoot;
    preview.changeParticle = ChangeBurst();
    return preview;
}

}  // namespace content
