/*
 * Holds one table row per obstacle type, each pairing a level-file name with a model builder, a
 * trigger size and a function that adds the matching gameplay component. The builders only
 * assemble parts and movers under the given root; placement, trigger and damage are the caller's
 * work. Moving parts get their own child object, so the root stays still and whatever is fixed to
 * it does too. Lookup by type is a plain array index, which is why the rows must follow the enum's
 * values.
 */
#include "content/track/obstacle_kinds.h"

#include "content/balls/looks.h"
#include "content/scene/spin.h"
#include "content/track/track_parts.h"
#include "gameplay/props/movers.h"

#include <glm/gtx/quaternion.hpp>

#include <array>

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;
using gameplay::ObstacleType;
using namespace track;

constexpr engine::Color Glass = engine::Color::Hex(0x9EE7FF, 0.55f);

// The two end points become siblings of the mover, not children, so they stay put while it travels
// between them. The mover therefore needs a parent, and `low` and `high` are heights in that
// parent's space.
void AddUpDown(GameObject& mover, float low, float high, float speed) {
    auto& upDown = mover.Add<gameplay::UpDownMover>();
    upDown.upPoint = mover.Parent()->AddChild("up", {0, high, 0});
    upDown.downPoint = mover.Parent()->AddChild("down", {0, low, 0});
    upDown.speed = speed;
}

void BuildDefault(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    GameObject& barrier = Part(root, "barrier", Box(), red, {0, 0.6f, 0}, {2.2f, 1.2f, 0.5f});
    Part(barrier, "stripe", Box(), steel, {0, 0, -0.52f}, {0.9f, 0.25f, 0.05f});
}

// The first and last keys of each curve repeat the size given to the part, so the pulse leaves
// from and returns to the resting shape. Change the size and the curves together.
void BuildBump(GameObject& root) {
    const auto& red = DangerMaterial();
    GameObject& hump = Part(root, "hump", Ball(), red, {0, 0, 0}, {2.4f, 0.7f, 1.2f});
    auto& pulse = hump.Add<gameplay::Scaler>();
    pulse.curveX = engine::Curve{{0, 2.4f}, {0.5f, 2.6f}, {1, 2.4f}};
    pulse.curveY = engine::Curve{{0, 0.7f}, {0.5f, 0.85f}, {1, 0.7f}};
    pulse.curveZ = engine::Curve{{0, 1.2f}, {0.5f, 1.3f}, {1, 1.2f}};
}

void BuildCylinder(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    GameObject& pillar = root.AddChild("pillar");
    Part(pillar, "body", Cylinder(), red, {0, 1.1f, 0}, {1.1f, 2.2f, 1.1f});
    // Slightly wider than the body, 1.15 against 1.1, so the band shows outside the red surface
    // instead of being buried in it.
    Part(pillar, "band", Cylinder(), steel, {0, 1.5f, 0}, {1.15f, 0.25f, 1.15f});
    // The bob is set to zero so that the pillar turns without leaving the road.
    pillar.Add<Spin>().bobMetres = 0;
}

void BuildGroundSpike(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    GameObject& spike = root.AddChild("spike");
    Part(spike, "cone", Cone(), red, {0, 0.6f, 0}, {0.8f, 1.2f, 0.8f});
    // The cone is 1.2 m tall with its centre at 0.6, so at the low point of -0.9 only the top 0.3
    // m shows above the road.
    AddUpDown(spike, -0.9f, 0, 2.5f);
    // Fixed to the root and not to the spike, so it stays on the road while the spike moves.
    Part(root, "plate", Cylinder(), steel, {0, 0.02f, 0}, {1.2f, 0.05f, 1.2f});
}

void BuildGroundSpikeTriple(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    // The three cones share one parent and one mover, so they rise and sink in step.
    GameObject& spikes = root.AddChild("spikes");
    for (const float x : {-0.9f, 0.0f, 0.9f}) Part(spikes, "cone", Cone(), red, {x, 0.6f, 0}, {0.7f, 1.2f, 0.7f});
    AddUpDown(spikes, -0.9f, 0, 2);
    Part(root, "plate", Box(), steel, {0, 0.02f, 0}, {2.9f, 0.05f, 1});
}

void BuildRotatorCenter(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    Part(root, "hub", Cylinder(), steel, {0, 0.5f, 0}, {0.6f, 1, 0.6f});
    GameObject& bar = root.AddChild("bar", {0, 0.8f, 0});
    // Centred on the pivot, so the arm reaches 2.2 m to both sides. The row's trigger is 4.4 m
    // square for that reason: it covers the whole swept circle. At 90 degrees per second a turn
    // takes 4 s.
    Part(bar, "arm", Box(), red, {0, 0, 0}, {4.4f, 0.35f, 0.35f});
    auto& spin = bar.Add<Spin>();
    spin.degreesPerSecond = 90;
    spin.bobMetres = 0;
}

void BuildRotatorStick(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    Part(root, "post", Cylinder(), steel, {0, 0.6f, 0}, {0.4f, 1.2f, 0.4f});
    GameObject& stick = root.AddChild("stick", {0, 0.9f, 0});
    // Offset by half its length, so the arm runs from the pivot out to 2.6 m on one side only. Its
    // sweep is 5.2 m across, which is the trigger's size; a longer arm needs a larger trigger.
    Part(stick, "arm", Box(), red, {1.3f, 0, 0}, {2.6f, 0.3f, 0.3f});
    auto& spin = stick.Add<Spin>();
    spin.degreesPerSecond = -140;
    spin.bobMetres = 0;
}

void BuildSideSpike(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    GameObject& ball = Part(root, "spiked ball", Ball(), red, {-1.5f, 0.7f, 0}, Vec3(1.1f));
    // Five directions, with none downward. The rotation is the shortest turn from the cone's own
    // up axis to the given direction, so each spike points away from the ball's centre.
    for (const Vec3 axis : {engine::AxisX, -engine::AxisX, engine::AxisY, engine::AxisZ, -engine::AxisZ})
        Part(ball, "spike", Cone(), steel, axis * 0.55f, Vec3(0.3f, 0.45f, 0.3f))
            .SetLocalRotation(glm::rotation(engine::AxisY, axis));
    auto& mover = ball.Add<gameplay::MoverAndRotator>();
    // The end points belong to the root, so they don't move with the ball, and the left one
    // matches the ball's starting place.
    mover.transforms = {root.AddChild("left", {-1.5f, 0.7f, 0}), root.AddChild("right", {1.5f, 0.7f, 0})};
    mover.moveSpeed = 2;
    mover.rotateByMovement = true;
}

void BuildSmasher(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
    for (const float x : {-1.4f, 1.4f}) Part(root, "rail", Box(), steel, {x, 1.6f, 0}, {0.25f, 3.2f, 0.25f});
    GameObject& hammer = Part(root, "hammer", Box(), red, {0, 2.6f, 0}, {2.4f, 0.9f, 1.2f});
    // The hammer is 0.9 m tall, so a centre at 0.45 brings its underside exactly to the road. The
    // upper height equals the one it is built at.
    AddUpDown(hammer, 0.45f, 2.6f, 4);
}

void BuildStabba(GameObject& root) {
    const auto& red = DangerMaterial();
    const auto& steel = SteelMaterial();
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
    // Scaling the shared parent stretches blades, tips and hub about the hub's centre. Only x
    // changes, from 0.7 to 1.05 and back; y and z hold 1 but carry keys to the same end time of
    // 0.7, so the three curves have equal length.
    auto& jab = blades.Add<gameplay::Scaler>();
    jab.curveX = engine::Curve{{0, 0.7f}, {0.35f, 1.05f}, {0.7f, 0.7f}};
    jab.curveY = engine::Curve{{0, 1}, {0.7f, 1}};
    jab.curveZ = engine::Curve{{0, 1}, {0.7f, 1}};
}

void BuildBreakableDoor(GameObject& root) {
    const auto& steel = SteelMaterial();
    static const auto glass = GlossyMaterial("Door glass", Glass);
    Part(root, "frame top", Box(), steel, {0, 2.3f, 0}, {2.8f, 0.2f, 0.3f});
    for (const float x : {-1.35f, 1.35f}) Part(root, "frame", Box(), steel, {x, 1.15f, 0}, {0.2f, 2.3f, 0.3f});
    Part(root, "pane", Box(), glass, {0, 1.1f, 0}, {2.5f, 2.2f, 0.12f});
}

// Turns a component type into a plain function pointer that a table row can store, since the type
// itself can't be picked at run time. `Kind` must derive from `ObstacleBase` for the return to
// compile.
template <class Kind>
gameplay::ObstacleBase& AddObstacle(GameObject& root) {
    return root.Add<Kind>();
}

// A new kind needs its enum value, a builder, a component and a row at the matching position.
// Trigger sizes are written by hand next to the builders' dimensions, so a change to a model
// doesn't carry over to its trigger.
constexpr std::array Kinds{
    ObstacleKind{"barrier", ObstacleType::Default, &BuildDefault, Vec3{2.2f, 1.2f, 0.6f},
                 &AddObstacle<gameplay::DefaultObstacle>},
    ObstacleKind{"bump", ObstacleType::Bump, &BuildBump, Vec3{2.4f, 0.6f, 1.2f}, &AddObstacle<gameplay::BumpObstacle>},
    ObstacleKind{"cylinder", ObstacleType::Cylinder, &BuildCylinder, Vec3{1.1f, 2.2f, 1.1f},
                 &AddObstacle<gameplay::CylinderObstacle>},
    ObstacleKind{"ground_spike", ObstacleType::GroundSpike, &BuildGroundSpike, Vec3{0.8f, 1.2f, 0.8f},
                 &AddObstacle<gameplay::GroundSpikeObstacle>},
    ObstacleKind{"ground_spike_triple", ObstacleType::GroundSpikeTriple, &BuildGroundSpikeTriple,
                 Vec3{2.8f, 1.2f, 0.8f}, &AddObstacle<gameplay::GroundSpikeTripleObstacle>},
    ObstacleKind{"rotator_center", ObstacleType::RotatorCenter, &BuildRotatorCenter, Vec3{4.4f, 1, 4.4f},
                 &AddObstacle<gameplay::RotatorCenterObstacle>},
    ObstacleKind{"rotator_stick", ObstacleType::RotatorStick, &BuildRotatorStick, Vec3{5.2f, 1.2f, 5.2f},
                 &AddObstacle<gameplay::RotatorStickObstacle>},
    ObstacleKind{"side_spike", ObstacleType::SideSpike, &BuildSideSpike, Vec3{4, 1.4f, 1.2f},
                 &AddObstacle<gameplay::SideSpikeObstacle>},
    ObstacleKind{"smasher", ObstacleType::Smasher, &BuildSmasher, Vec3{2.4f, 1.4f, 1.2f},
                 &AddObstacle<gameplay::SmasherObstacle>},
    ObstacleKind{"stabba", ObstacleType::Stabba, &BuildStabba, Vec3{2.6f, 1.4f, 0.6f},
                 &AddObstacle<gameplay::StabbaObstacle>},
    ObstacleKind{"breakable_door", ObstacleType::BreakableDoor, &BuildBreakableDoor, Vec3{2.6f, 2.2f, 0.4f},
                 &AddObstacle<gameplay::BreakableDoorObstacle>},
};
// `ObstacleKindOf` indexes without comparing types, so a missing or swapped row would hand out
// another kind's model and component. These two checks stop the build instead.
static_assert(Kinds.size() == gameplay::ObstacleTypeCount, "every obstacle kind has its row");
static_assert(gameplay::IsInValueOrder(Kinds), "the rows stand in the order of the kinds' values");

}  // namespace

std::span<const ObstacleKind> ObstacleKinds() {
    return Kinds;
}

// A value outside the table falls back to the first row: with eleven rows, 11 yields the barrier.
// The row's own `type` then differs from the one asked for.
const ObstacleKind& ObstacleKindOf(ObstacleType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < Kinds.size() ? Kinds[index] : Kinds.front();
}

}  // namespace content
