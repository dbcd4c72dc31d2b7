#include "content/track/track_objects.h"

#include "content/balls/looks.h"
#include "content/scene/spin.h"
#include "content/track/track_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "gameplay/props/movers.h"

#include <fmt/format.h>
#include <glm/gtx/quaternion.hpp>

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;
using gameplay::ObstacleType;
using namespace track;

constexpr engine::Color Glass = engine::Color::Hex(0x9EE7FF, 0.55f);
constexpr engine::Color GlassTint = engine::Color::Hex(0xBFF4FF, 0.45f);
constexpr engine::Color BrickColor = engine::Color::Hex(0xFF9A4D);
constexpr engine::Color MortarColor = engine::Color::Hex(0xFFE2C2);
constexpr Vec3 GlassSize{3, 2.4f, 0.12f};  ///< Metres.
constexpr Vec3 WallSize{3, 2.2f, 0.6f};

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
        // Two frame posts hold the crossed blades, which jab out from their steel hub.
        for (const float x : {-1.4f, 1.4f}) Part(root, "post", Box(), steel, {x, 0.75f, 0}, {0.22f, 1.5f, 0.22f});
        GameObject& blades = root.AddChild("blades", {0, 0.75f, 0});
        for (const float turn : {35.0f, -35.0f})
            Part(blades, "blade", Box(), red, {0, 0, 0}, {2.6f, 0.3f, 0.22f}).SetLocalEulerAngles({0, 0, turn});
        for (const float x : {-1.1f, 1.1f})
            for (const float y : {-0.75f, 0.75f})
                Part(blades, "tip", Cone(), steel, {x, y * 0.75f, 0}, {0.22f, 0.4f, 0.22f})
                    .SetLocalEulerAngles({0, 0, x * y > 0 ? -125.0f : 125.0f});
        Part(blades, "hub", Ball(), steel, {0, 0, 0}, Vec3(0.5f));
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

engine::SplinePositioner& Place(GameObject& root, engine::Spline& road, double metres, float side) {
    auto& positioner = root.Add<engine::SplinePositioner>();
    positioner.spline = road;
    positioner.placement = engine::SplinePlacement::Distance;
    positioner.motionOffset = {side, 0};
    positioner.SetDistance(metres);
    return positioner;
}

engine::BoxCollider& AddTrigger(GameObject& root, Vec3 size) {
    auto& trigger = root.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = size;
    trigger.center = {0, size.y / 2, 0};
    return trigger;
}

gameplay::PlayerDetector& PlaceOnRoad(GameObject& root, engine::Spline& road, double metres, float side,
                                      Vec3 triggerSize) {
    auto& positioner = Place(root, road, metres, side);
    AddTrigger(root, triggerSize);
    auto& detector = root.Add<gameplay::PlayerDetector>();
    detector.positioner = positioner;
    return detector;
}

/// Hidden, resting pieces that a break sets free.
std::vector<engine::Ref<engine::Rigidbody>> AddShards(GameObject& root, const std::shared_ptr<engine::Material>& look,
                                                      Vec3 paneSize, int columns, int rows) {
    std::vector<engine::Ref<engine::Rigidbody>> shards;
    const Vec3 piece{paneSize.x / columns, paneSize.y / rows, paneSize.z};
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec3 at{(column + 0.5f) * piece.x - paneSize.x / 2, (row + 0.5f) * piece.y, 0};
            GameObject& shard = Part(root, "shard", Box(), look, at, piece * 0.92f);
            // Every other piece tilts, so that the pieces read as broken shards rather than tiles.
            if ((column + row) % 2 == 1) shard.SetLocalEulerAngles({0, 0, 18});
            auto& body = shard.Add<engine::Rigidbody>();
            body.isKinematic = true;
            body.useGravity = false;
            shard.Add<engine::BoxCollider>().size = Vec3(1);
            shard.SetActive(false);
            shards.emplace_back(body);
        }
    }
    return shards;
}

engine::ParticleSystem& AddBurst(GameObject& root, engine::Color color, float height) {
    GameObject& burstObject = root.AddChild("burst", {0, height, 0});
    auto& burst = burstObject.Add<engine::ParticleSystem>();
    burst.playOnEnable = false;
    burst.duration = 0.2f;
    burst.bursts = {{.time = 0, .count = 60}};
    burst.shape = engine::EmitterShape::Sphere;
    burst.shapeRadius = 1.2f;
    burst.startSpeed = {4, 9};
    burst.startSize = {0.25f, 0.55f};
    burst.startLifetime = {0.5f, 0.9f};
    burst.startColor = color;
    burst.gravity = 1.2f;
    burst.simulationSpace = engine::SimulationSpace::World;
    burst.sizeOverLifetime = engine::Curve{{0, 1}, {1, 0.2f}};
    return burst;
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

gameplay::BreakableController& BuildGlass(GameObject& root, engine::Spline& road, double metres, float side) {
    static const auto pane = GlossyMaterial("Glass", GlassTint);
    static const auto glint = GlossyMaterial("Glass glint", engine::Color::Hex(0xFFFFFF, 0.8f));
    root.name = "Glass";
    Place(root, road, metres, side);
    GameObject& whole = root.AddChild("whole");
    Part(whole, "pane", Box(), pane, {0, GlassSize.y / 2, 0}, GlassSize);
    for (const float x : {-0.7f, -0.3f})
        Part(whole, "glint", Box(), glint, {x, GlassSize.y * 0.6f, -0.07f}, {0.12f, 1.2f, 0.02f})
            .SetLocalEulerAngles({0, 0, -25});
    auto& glass = root.Add<gameplay::BreakableController>();
    glass.mCollider = AddTrigger(root, {GlassSize.x, GlassSize.y, 1});
    glass.onePiece = whole;
    glass.pieceList = AddShards(root, pane, GlassSize, 4, 3);
    return glass;
}

gameplay::WallBreakableController& BuildBreakableWall(GameObject& root, engine::Spline& road, double metres,
                                                      float side) {
    static const auto bricks = GlossyMaterial("Breakable wall", BrickColor);
    static const auto mortar = GlossyMaterial("Breakable wall mortar", MortarColor);
    root.name = "Breakable wall";
    Place(root, road, metres, side);
    GameObject& whole = root.AddChild("whole");
    constexpr int Rows = 4;
    constexpr float BrickHeight = WallSize.y / Rows;
    constexpr float Brick = WallSize.x / 3;
    for (int row = 0; row < Rows; ++row) {
        // Every other course starts with half a brick, as a mason lays them.
        const bool halves = row % 2 == 1;
        const auto lay = [&](float x, float length) {
            Part(whole, "brick", Box(), bricks, {x, (row + 0.5f) * BrickHeight, 0},
                 {length - 0.08f, BrickHeight - 0.08f, WallSize.z});
        };
        if (halves) {
            for (const float x : {-Brick / 2, Brick / 2}) lay(x, Brick);
            for (const float x : {-1.25f * Brick, 1.25f * Brick}) lay(x, Brick / 2);
        } else {
            for (const float x : {-Brick, 0.0f, Brick}) lay(x, Brick);
        }
    }
    Part(whole, "mortar", Box(), mortar, {0, WallSize.y / 2, 0}, WallSize * Vec3(0.98f, 0.98f, 0.7f));
    auto& wall = root.Add<gameplay::WallBreakableController>();
    wall.mCollider = AddTrigger(root, {WallSize.x, WallSize.y, 1});
    wall.onePiece = whole;
    wall.breakParticleList = {AddBurst(root, BrickColor, WallSize.y / 2)};
    return wall;
}

}  // namespace content
