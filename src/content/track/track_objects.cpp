#include "content/track/track_objects.h"

#include "content/balls/looks.h"
#include "content/scene/spin.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/props/movers.h"

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>

namespace content {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;
using gameplay::ObstacleType;

constexpr engine::Color Steel = engine::Color::Hex(0xD8DCEA);
constexpr engine::Color Glass = engine::Color::Hex(0x9EE7FF, 0.55f);

std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

const std::shared_ptr<engine::Material>& DangerMaterial() {
    static const auto material = GlossyMaterial("Obstacle", palette::Danger);
    return material;
}

const std::shared_ptr<engine::Material>& SteelMaterial() {
    static const auto material = GlossyMaterial("Obstacle steel", Steel);
    return material;
}

GameObject& Part(GameObject& parent, std::string name, const std::shared_ptr<const engine::Mesh>& mesh,
                 const std::shared_ptr<engine::Material>& material, Vec3 at, Vec3 scale = Vec3(1)) {
    GameObject& part = parent.AddChild(std::move(name), at);
    part.SetLocalScale(scale);
    part.Add<MeshRenderer>(mesh, material);
    return part;
}

const std::shared_ptr<const engine::Mesh>& Box() {
    static const auto mesh = Shared(engine::MakeRoundedBox(Vec3(1), 0.12f));
    return mesh;
}
const std::shared_ptr<const engine::Mesh>& Cylinder() {
    static const auto mesh = Shared(engine::MakeCylinder(0.5f, 1, 28));
    return mesh;
}
const std::shared_ptr<const engine::Mesh>& Cone() {
    static const auto mesh = Shared(engine::MakeCone(0.5f, 1, 20));
    return mesh;
}
const std::shared_ptr<const engine::Mesh>& Ball() {
    static const auto mesh = Shared(engine::MakeSphere(0.5f, 24, 12));
    return mesh;
}

void AddUpDown(GameObject& mover, float low, float high, float speed) {
    auto& upDown = mover.Add<gameplay::UpDownMover>();
    upDown.upPoint = mover.Parent()->AddChild("up", {0, high, 0});
    upDown.downPoint = mover.Parent()->AddChild("down", {0, low, 0});
    upDown.speed = speed;
}

/// The model of each kind and the size of its trigger.
Vec3 BuildModel(GameObject& root, ObstacleType kind) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    switch (kind) {
    case ObstacleType::Default: {
        GameObject& barrier = Part(root, "barrier", Box(), red, {0, 0.6f, 0}, {2.2f, 1.2f, 0.5f});
        Part(barrier, "stripe", Box(), steel, {0, 0, -0.52f}, {0.9f, 0.25f, 0.05f});
        return {2.2f, 1.2f, 0.6f};
    }
    case ObstacleType::Bump: {
        GameObject& hump = Part(root, "hump", Ball(), red, {0, 0, 0}, {2.4f, 0.7f, 1.2f});
        auto& pulse = hump.Add<gameplay::Scaler>();
        pulse.curveX = engine::Curve{{0, 2.4f}, {0.5f, 2.6f}, {1, 2.4f}};
        pulse.curveY = engine::Curve{{0, 0.7f}, {0.5f, 0.85f}, {1, 0.7f}};
        pulse.curveZ = engine::Curve{{0, 1.2f}, {0.5f, 1.3f}, {1, 1.2f}};
        return {2.4f, 0.6f, 1.2f};
    }
    case ObstacleType::Cylinder: {
        GameObject& pillar = root.AddChild("pillar");
        Part(pillar, "body", Cylinder(), red, {0, 1.1f, 0}, {1.1f, 2.2f, 1.1f});
        Part(pillar, "band", Cylinder(), steel, {0, 1.5f, 0}, {1.15f, 0.25f, 1.15f});
        pillar.Add<Spin>().bobMetres = 0;
        return {1.1f, 2.2f, 1.1f};
    }
    case ObstacleType::GroundSpike: {
        GameObject& spike = root.AddChild("spike");
        Part(spike, "cone", Cone(), red, {0, 0.6f, 0}, {0.8f, 1.2f, 0.8f});
        AddUpDown(spike, -0.9f, 0, 2.5f);
        Part(root, "plate", Cylinder(), steel, {0, 0.02f, 0}, {1.2f, 0.05f, 1.2f});
        return {0.8f, 1.2f, 0.8f};
    }
    case ObstacleType::GroundSpikeTriple: {
        GameObject& spikes = root.AddChild("spikes");
        for (const float x : {-0.9f, 0.0f, 0.9f}) Part(spikes, "cone", Cone(), red, {x, 0.6f, 0}, {0.7f, 1.2f, 0.7f});
        AddUpDown(spikes, -0.9f, 0, 2);
        Part(root, "plate", Box(), steel, {0, 0.02f, 0}, {2.9f, 0.05f, 1});
        return {2.8f, 1.2f, 0.8f};
    }
    case ObstacleType::RotatorCenter: {
        Part(root, "hub", Cylinder(), steel, {0, 0.5f, 0}, {0.6f, 1, 0.6f});
        GameObject& bar = root.AddChild("bar", {0, 0.8f, 0});
        Part(bar, "arm", Box(), red, {0, 0, 0}, {4.4f, 0.35f, 0.35f});
        auto& spin = bar.Add<Spin>();
        spin.degreesPerSecond = 90;
        spin.bobMetres = 0;
        return {4.4f, 1, 4.4f};
    }
    case ObstacleType::RotatorStick: {
        Part(root, "post", Cylinder(), steel, {0, 0.6f, 0}, {0.4f, 1.2f, 0.4f});
        GameObject& stick = root.AddChild("stick", {0, 0.9f, 0});
        Part(stick, "arm", Box(), red, {1.3f, 0, 0}, {2.6f, 0.3f, 0.3f});
        auto& spin = stick.Add<Spin>();
        spin.degreesPerSecond = -140;
        spin.bobMetres = 0;
        return {5.2f, 1.2f, 5.2f};
    }
    case ObstacleType::SideSpike: {
        GameObject& ball = Part(root, "spiked ball", Ball(), red, {-1.5f, 0.7f, 0}, Vec3(1.1f));
        for (const Vec3 axis : {engine::AxisX, -engine::AxisX, engine::AxisY, engine::AxisZ, -engine::AxisZ})
            Part(ball, "spike", Cone(), steel, axis * 0.55f, Vec3(0.3f, 0.45f, 0.3f))
                .SetLocalRotation(glm::rotation(engine::AxisY, axis));
        auto& mover = ball.Add<gameplay::MoverAndRotator>();
        mover.transforms = {root.AddChild("left", {-1.5f, 0.7f, 0}), root.AddChild("right", {1.5f, 0.7f, 0})};
        mover.moveSpeed = 2;
        mover.rotateByMovement = true;
        return {4, 1.4f, 1.2f};
    }
    case ObstacleType::Smasher: {
        for (const float x : {-1.4f, 1.4f}) Part(root, "rail", Box(), steel, {x, 1.6f, 0}, {0.25f, 3.2f, 0.25f});
        GameObject& hammer = Part(root, "hammer", Box(), red, {0, 2.6f, 0}, {2.4f, 0.9f, 1.2f});
        AddUpDown(hammer, 0.45f, 2.6f, 4);
        return {2.4f, 1.4f, 1.2f};
    }
    case ObstacleType::Stabba: {
        GameObject& blades = root.AddChild("blades", {0, 0.7f, 0});
        for (const float turn : {35.0f, -35.0f})
            Part(blades, "blade", Box(), red, {0, 0, 0}, {2.6f, 0.18f, 0.1f}).SetLocalEulerAngles({0, 0, turn});
        auto& jab = blades.Add<gameplay::Scaler>();
        jab.curveX = engine::Curve{{0, 0.7f}, {0.35f, 1.05f}, {0.7f, 0.7f}};
        jab.curveY = engine::Curve{{0, 1}, {0.7f, 1}};
        jab.curveZ = engine::Curve{{0, 1}, {0.7f, 1}};
        return {2.6f, 1.4f, 0.6f};
    }
    case ObstacleType::BreakableDoor: {
        static const auto glass = GlossyMaterial("Door glass", Glass);
        Part(root, "frame top", Box(), steel, {0, 2.3f, 0}, {2.8f, 0.2f, 0.3f});
        for (const float x : {-1.35f, 1.35f}) Part(root, "frame", Box(), steel, {x, 1.15f, 0}, {0.2f, 2.3f, 0.3f});
        Part(root, "pane", Box(), glass, {0, 1.1f, 0}, {2.5f, 2.2f, 0.12f});
        return {2.6f, 2.2f, 0.4f};
    }
    }
    return Vec3(1);
}

template <class Kind>
gameplay::ObstacleBase& AddObstacle(GameObject& root) {
    return root.Add<Kind>();
}

gameplay::ObstacleBase& AddKind(GameObject& root, ObstacleType kind) {
    using namespace gameplay;
    switch (kind) {
    case ObstacleType::Bump: return AddObstacle<BumpObstacle>(root);
    case ObstacleType::Cylinder: return AddObstacle<CylinderObstacle>(root);
    case ObstacleType::GroundSpike: return AddObstacle<GroundSpikeObstacle>(root);
    case ObstacleType::GroundSpikeTriple: return AddObstacle<GroundSpikeTripleObstacle>(root);
    case ObstacleType::RotatorCenter: return AddObstacle<RotatorCenterObstacle>(root);
    case ObstacleType::RotatorStick: return AddObstacle<RotatorStickObstacle>(root);
    case ObstacleType::SideSpike: return AddObstacle<SideSpikeObstacle>(root);
    case ObstacleType::Smasher: return AddObstacle<SmasherObstacle>(root);
    case ObstacleType::Stabba: return AddObstacle<StabbaObstacle>(root);
    case ObstacleType::BreakableDoor: return AddObstacle<BreakableDoorObstacle>(root);
    case ObstacleType::Default: break;
    }
    return AddObstacle<DefaultObstacle>(root);
}

gameplay::PlayerDetector& PlaceOnRoad(GameObject& root, engine::Spline& road, double metres, float side,
                                      Vec3 triggerSize) {
    auto& positioner = root.Add<engine::SplinePositioner>();
    positioner.spline = road;
    positioner.placement = engine::SplinePlacement::Distance;
    positioner.motionOffset = {side, 0};
    positioner.SetDistance(metres);
    auto& trigger = root.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = triggerSize;
    trigger.center = {0, triggerSize.y / 2, 0};
    auto& detector = root.Add<gameplay::PlayerDetector>();
    detector.positioner = positioner;
    return detector;
}

}  // namespace

gameplay::ObstacleBase& BuildObstacle(GameObject& root, engine::Spline& road, double metres, float side,
                                      ObstacleType kind, int damage) {
    root.name = fmt::format("Obstacle {}", static_cast<int>(kind));
    const Vec3 size = BuildModel(root, kind);
    gameplay::PlayerDetector& detector = PlaceOnRoad(root, road, metres, side, size);
    gameplay::ObstacleBase& obstacle = AddKind(root, kind);
    obstacle.playerDetector = detector;
    obstacle.damageAmount = damage;
    return obstacle;
}

gameplay::SpeedBoostController& BuildSpeedPad(GameObject& root, engine::Spline& road, double metres, float side,
                                              float seconds) {
    static const auto padMaterial = GlossyMaterial("Speed pad", engine::Color::Hex(0x2FE0FF));
    static const auto arrowMaterial = GlossyMaterial("Speed arrow", palette::Label);
    static const auto arrow = Shared(engine::MakeCone(0.5f, 1, 3));
    root.name = "Speed pad";
    Part(root, "pad", Box(), padMaterial, {0, 0.03f, 0}, {2.4f, 0.06f, 3});
    for (const float z : {-0.8f, 0.4f}) {
        GameObject& chevron = Part(root, "arrow", arrow, arrowMaterial, {0, 0.08f, z}, {1.2f, 0.8f, 0.05f});
        chevron.SetLocalEulerAngles({90, 0, 0});
    }
    gameplay::PlayerDetector& detector = PlaceOnRoad(root, road, metres, side, {2.4f, 1, 3});
    auto& pad = root.Add<gameplay::SpeedBoostController>();
    pad.playerDetector = detector;
    pad.duration = seconds;
    return pad;
}

}  // namespace content
