/*
 * Builds the things a ball meets on a road: obstacles, speed pads, glass panes and brick walls.
 * Each builder fills a root from the caller, places it by distance and sideways offset along the
 * spline, adds a trigger box and wires the gameplay component that it returns. Obstacles and pads
 * also get a player detector, whereas the two breakables hand their trigger directly to the
 * controller. Breakables keep the intact model under one child, with the shards or the burst
 * beside it, so the two states can be switched separately.
 */
#include "content/track/track_objects.h"

#include "content/balls/looks.h"
#include "content/track/obstacle_kinds.h"
#include "content/track/track_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"

#include <fmt/format.h>

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;
using namespace track;

constexpr engine::Color GlassTint = engine::Color::Hex(0xBFF4FF, 0.45f);
constexpr engine::Color BrickColor = engine::Color::Hex(0xFF9A4D);
constexpr engine::Color MortarColor = engine::Color::Hex(0xFFE2C2);
constexpr Vec3 GlassSize{3, 2.4f, 0.12f};  ///< Metres.
constexpr Vec3 WallSize{3, 2.2f, 0.6f};

// Used alone by the breakables, which take no detector; the others go through `PlaceOnRoad`.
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
    // Raised by half its height so that the box stands on the root's origin: a height of 2.4
    // covers 0 to 2.4 and not -1.2 to 1.2.
    trigger.center = {0, size.y / 2, 0};
    return trigger;
}

// Positioner, trigger and detector all end up on the same root. The caller must still hand the
// returned detector to its gameplay component, as nothing here links the two.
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
            // Centre of a grid cell, with x measured from the pane's middle and y from its foot.
            // For the 3 by 2.4 m glass in 4 columns and 3 rows a piece is 0.75 by 0.8, so the
            // first lies at x = 0.375 - 1.5 = -1.125 and y = 0.4.
            const Vec3 at{(column + 0.5f) * piece.x - paneSize.x / 2, (row + 0.5f) * piece.y, 0};
            GameObject& shard = Part(root, "shard", Box(), look, at, piece * 0.92f);
            // Every other piece tilts, so that the pieces read as broken shards rather than tiles.
            if ((column + row) % 2 == 1) shard.SetLocalEulerAngles({0, 0, 18});
            auto& body = shard.Add<engine::Rigidbody>();
            // Kinematic and without gravity, so a shard holds its place in the pane until
            // something releases its body.
            body.isKinematic = true;
            body.useGravity = false;
            // A unit box, because the collider is measured in the shard's own space, which the
            // part's size already scales.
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
    // The burst is built together with its wall, so it must wait for an explicit start and not go
    // off when the level appears.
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
    // Particles shrink to a fifth of their size: one born at 0.55 ends at 0.11.
    burst.sizeOverLifetime = engine::Curve{{0, 1}, {1, 0.2f}};
    return burst;
}

}  // namespace

gameplay::ObstacleBase& BuildObstacle(GameObject& root, engine::Spline& road, double metres, float side,
                                      gameplay::ObstacleType kind, int damage) {
    root.name = fmt::format("Obstacle {}", static_cast<int>(kind));
    // For a value outside the table this is the first row, while the name above still shows the
    // number that was asked for.
    const ObstacleKind& row = ObstacleKindOf(kind);
    row.buildModel(root);
    gameplay::PlayerDetector& detector = PlaceOnRoad(root, road, metres, side, row.triggerSize);
    // The row adds the concrete component but returns its base, so the shared fields below are
    // filled in without knowing the type.
    gameplay::ObstacleBase& obstacle = row.addComponent(root);
    obstacle.playerDetector = detector;
    obstacle.damageAmount = damage;
    return obstacle;
}

gameplay::SpeedBoostController& BuildSpeedPad(GameObject& root, engine::Spline& road, double metres, float side,
                                              float seconds) {
    static const auto padMaterial = GlossyMaterial("Speed pad", engine::Color::Hex(0x2FE0FF));
    static const auto arrowMaterial = GlossyMaterial("Speed arrow", palette::Label);
    // Three sides make the cone a triangle. Each arrow squeezes it to 0.05 in its own z and then
    // tips it by 90 degrees, so the thin side becomes the height and the triangle lies flat on the
    // pad.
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
    // One metre deep though the pane is only 0.12, so a ball touches the trigger nearly half a
    // metre before the glass itself.
    glass.mCollider = AddTrigger(root, {GlassSize.x, GlassSize.y, 1});
    glass.onePiece = whole;
    // The twelve shards share the pane's material and hang on the root, not under `whole`, so
    // hiding the intact pane leaves them free to appear.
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
        // `x` is the brick's centre and `length` its share of the course. Taking 0.08 off leaves
        // 0.04 at each edge, which together form the joints where the mortar shows.
        const auto lay = [&](float x, float length) {
            Part(whole, "brick", Box(), bricks, {x, (row + 0.5f) * BrickHeight, 0},
                 {length - 0.08f, BrickHeight - 0.08f, WallSize.z});
        };
        // Bricks are 1 m long here. Full ones at -0.5 and 0.5 cover -1 to 1, and half ones at
        // -1.25 and 1.25 fill the rest up to 1.5, so both kinds of course are 3 m wide and their
        // joints don't line up.
        if (halves) {
            for (const float x : {-Brick / 2, Brick / 2}) lay(x, Brick);
            for (const float x : {-1.25f * Brick, 1.25f * Brick}) lay(x, Brick / 2);
        } else {
            for (const float x : {-Brick, 0.0f, Brick}) lay(x, Brick);
        }
    }
    // One block behind all the joints. At 0.7 of the depth it is 0.42 m against the bricks' 0.6,
    // so the bricks stand out 0.09 m on both faces.
    Part(whole, "mortar", Box(), mortar, {0, WallSize.y / 2, 0}, WallSize * Vec3(0.98f, 0.98f, 0.7f));
    auto& wall = root.Add<gameplay::WallBreakableController>();
    wall.mCollider = AddTrigger(root, {WallSize.x, WallSize.y, 1});
    wall.onePiece = whole;
    // The wall has no shards; this burst at half its height takes their place. It hangs on the
    // root, so it can still play once `whole` is hidden.
    wall.breakParticleList = {AddBurst(root, BrickColor, WallSize.y / 2)};
    return wall;
}

}  // namespace content
