/*
 * Builds the objects of the bonus stage in code and wires them into the gameplay components that
 * run it. The stage template makes the straight path, the end and the record flag at once, but
 * hands the manager the builders for road pieces and walls, which in turn hand on the builders for
 * cubes and blocks. Pieces on the path are placed by distance through a spline positioner, and
 * walls and the end also get a trigger with player detection. Meshes and the materials of repeated
 * pieces are function statics, built on first use and then shared. Coins and the closing offer are
 * reached through two plain functions.
 */
#include "content/bonus/bonus_stage.h"

#include "content/balls/ball_templates.h"
#include "content/balls/looks.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/world_text.h"
#include "framework/registry/singleton.h"
#include "metagame/coins/coin_spawner.h"
#include "metagame/offers/generic_offer_controller.h"
#include "metagame/popups/offer_popups.h"

namespace content {
namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vec3;
using gameplay::BonusBreakable;
using gameplay::BonusCube;
using gameplay::BonusEnd;
using gameplay::BonusEndPodium;
using gameplay::BonusHighScore;
using gameplay::BonusManager;
using gameplay::BonusPlayerDetection;
using gameplay::BonusRoad;
using gameplay::BonusWallAlternative;
using gameplay::BonusWallBase;
using gameplay::BonusWallDefault;

constexpr int RoadWidth = 6;             ///< Metres: narrower than a run's road, 8 by default.
constexpr float LabelSize = 1.4f;        ///< Metres of an em: readable well over a second ahead at 60 m/s.
constexpr float WallLabelHeight = 2.2f;  ///< Metres above the road, on the wall's face.
constexpr float TriggerDepth = 1;        ///< Metres along the road.

std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

engine::Gradient FinishGradient() {
    return {{{0, engine::Color::Hex(0x3CDC6A)},
             {0.35f, engine::Color::Hex(0x3FD8FF)},
             {0.7f, engine::Color::Hex(0x8B5CFF)},
             {1, engine::Color::Hex(0xFF5FA8)}}};
}

/// A trigger across the road, where the ball's contact is told.
void AddTrigger(GameObject& object, Vec3 size, Vec3 center) {
    auto& trigger = object.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = size;
    trigger.center = center;
}

/// The gold burst of a new best run, that many metres above the piece.
engine::ParticleSystem& RecordConfetti(GameObject& piece, float height) {
    auto& burst = piece.AddChild("record confetti", {0, height, 0}).Add<engine::ParticleSystem>();
    // The burst stays silent when the piece appears; the piece holds it in its list of record
    // particles and has to start it.
    burst.playOnEnable = false;
    burst.bursts = {{0, 80}};
    burst.startSpeed = {6, 14};
    burst.gravity = 0.8f;
    burst.shape = engine::EmitterShape::Sphere;
    burst.startColor = palette::Gold;
    return burst;
}

// Gives a wall or the end what they share: a positioner that places by distance, a detection that
// reads this positioner, a trigger box, and the piece itself wired to them. The piece is added
// last because its references need the other components to exist.
template <class Piece>
Piece& OnBonusPath(GameObject& root, Vec3 triggerSize, Vec3 triggerCenter) {
    auto& positioner = root.Add<engine::SplinePositioner>();
    positioner.placement = engine::SplinePlacement::Distance;
    auto& detection = root.Add<BonusPlayerDetection>();
    detection.positioner = positioner;
    AddTrigger(root, triggerSize, triggerCenter);
    auto& piece = root.Add<Piece>();
    // Walls and the end name their detection field differently, and only walls keep their
    // collider, so the branch is chosen at compile time by the base class.
    if constexpr (std::is_base_of_v<BonusWallBase, Piece>) {
        piece.playerDetector = detection;
        // The pointer is followed without a check: `AddTrigger` has just put the box on this root.
        piece.myCollider = *root.Get<engine::BoxCollider>();
        // A ball stopped here for a new best run.
        piece.highScoreParticleList.emplace_back(RecordConfetti(root, 4));
    } else {
        piece.playerDetection = detection;
    }
    piece.splinePositioner = positioner;
    return piece;
}

// Builds one loose cube of a cube wall: a light body with a box collider as large as its mesh. The
// mesh is rounded up close and a plain box in its far outline. If the mesh size changes, the
// collider must change with it.
BonusCube& Cube(GameObject& root) {
    static const auto mesh =
        Shared(engine::WithFarOutline(engine::MakeRoundedBox(Vec3(0.96f), 0.12f, 2), engine::MakeBox(Vec3(0.96f))));
    auto& body = root.Add<engine::Rigidbody>();
    body.mass = 0.4f;
    root.Add<engine::BoxCollider>().size = Vec3(0.96f);
    auto& cube = root.Add<BonusCube>();
    cube.rigidbody = body;
    // Shared: a cube tints its own copy, which still draws in one batch with the others.
    static const auto material = GlossyMaterial("Bonus cube", engine::White);
    cube.renderer = root.Add<MeshRenderer>(mesh, material);
    return cube;
}

// Builds a wall of cubes across the whole road. Its trigger is 4 m high and centred at 2 m, so it
// stands on the road and covers the wall's height. The wall receives `Cube` as a builder and holds
// no cubes yet when this returns.
BonusWallDefault& CubeWall(GameObject& root) {
    auto& wall = OnBonusPath<BonusWallDefault>(root, {RoadWidth, 4, TriggerDepth}, {0, 2, 0});
    wall.roadWidth = RoadWidth;
    wall.width = RoadWidth;
    wall.height = 4;
    wall.bonusCubeBlueprint = Cube;
    // The path runs along positive z, so a negative z faces the coming ball. At -0.75 the text
    // stands 0.25 m before the trigger's front face, which lies at -0.5.
    GameObject& label = root.AddChild("label", {0, WallLabelHeight, -0.75f});
    wall.multiplierText = AddLabel(label, LabelSize);
    return wall;
}

// Builds one number block with its model, label, coin, shards and trigger. The parts hang under
// the root as separate children, so that the block can resize or hide one without touching the
// others.
BonusBreakable& Block(GameObject& root) {
    static const auto body = Shared(engine::WithFarOutline(engine::MakeRoundedBox(Vec3(0.94f, 1, 0.94f), 0.1f, 2),
                                                           engine::MakeBox({0.94f, 1, 0.94f})));
    static const auto coin =
        Shared(engine::WithFarOutline(engine::MakeCylinder(0.35f, 0.08f, 24), engine::MakeCylinder(0.35f, 0.08f, 8)));
    auto& block = root.Add<BonusBreakable>();
    GameObject& model = root.AddChild("model");
    model.SetLocalPosition({0, 0, 0});
    // The box is 1 m high and centred on its own origin, so lifting it by half puts its foot at
    // the model's origin. A model scaled to a height of 3 then reaches from 0 to 3 instead of
    // sinking into the road.
    GameObject& shape = model.AddChild("shape", {0, 0.5f, 0});
    // Shared: the block tints its own copy, which still draws in one batch with every other block.
    static const auto blockMaterial = GlossyMaterial("Bonus block", engine::White);
    block.myRenderer = shape.Add<MeshRenderer>(body, blockMaterial);
    block.modelRoot = model;
    // In front of the block once the block sets its height, painted on its face: turned to the camera, which looks
    // down on the blocks, the number's top would sink into the block.
    GameObject& label = root.AddChild("number", {0, 0, -0.2f});
    block.myText = AddLabel(label, LabelSize);
    block.myText->facesCamera = false;
    GameObject& money = root.AddChild("coin");
    // The coin's cylinder has an upright axis and would lie flat; a quarter turn around X stands
    // it on its edge with its face along the road.
    money.SetLocalEulerAngles({90, 0, 0});
    static const auto coinMaterial = GlossyMaterial("Coin", palette::Gold);
    money.Add<MeshRenderer>(coin, coinMaterial);
    block.moneyObject = money;
    GameObject& shards = root.AddChild("shards", {0, 1.2f, 0});
    auto& burst = shards.Add<engine::ParticleSystem>();
    // The shards wait for the block to break. The same system is given to the block twice, as the
    // particle renderer and as an entry of its break list.
    burst.playOnEnable = false;
    burst.bursts = {{0, 24}};
    burst.startSpeed = {4, 9};
    burst.startSize = {0.25f, 0.5f};
    burst.gravity = 1.5f;
    burst.shape = engine::EmitterShape::Sphere;
    // In world space the shards already in the air don't follow the block if it moves.
    burst.simulationSpace = engine::SimulationSpace::World;
    block.myBreakParticleRenderer = burst;
    block.breakParticleList.emplace_back(burst);
    auto& trigger = root.Add<engine::BoxCollider>();
    // A trigger reports the touch without stopping the ball. At 2.5 m high and centred at 1.25 m,
    // it reaches from the road up to the same height as the trigger of the whole wall.
    trigger.isTrigger = true;
    trigger.size = {1, 2.5f, 1};
    trigger.center = {0, 1.25f, 0};
    return block;
}

// Builds a row of number blocks. It sets no multiplier label, unlike the cube wall, because each
// block made by `Block` carries its own number.
BonusWallAlternative& BlockWall(GameObject& root) {
    auto& wall = OnBonusPath<BonusWallAlternative>(root, {RoadWidth, 2.5f, TriggerDepth}, {0, 1.25f, 0});
    wall.roadWidth = RoadWidth;
    wall.width = 3;
    wall.height = 1;
    wall.bonusCubeBlueprint = Block;
    return wall;
}

// Builds one slab of road. It has no trigger or detection, so it sets up its positioner itself
// instead of going through `OnBonusPath`.
BonusRoad& RoadPiece(GameObject& root) {
    // With a road of 6 m the slab is 6.6 m wide and sticks out 0.3 m on either side.
    static const auto mesh = Shared(engine::MakeBox({RoadWidth + 0.6f, 0.3f, 2}));
    auto& positioner = root.Add<engine::SplinePositioner>();
    positioner.placement = engine::SplinePlacement::Distance;
    auto& road = root.Add<BonusRoad>();
    road.splinePositioner = positioner;
    // Half the thickness of 0.3 m is 0.15 m, so the slab's top lies at -0.01 m, just below the
    // height of the path. The offset sits on a child because the positioner moves the root.
    GameObject& slab = root.AddChild("slab", {0, -0.16f, 0});
    static const auto roadMaterial = GlossyMaterial("Bonus road", engine::White);
    road.myRenderer = slab.Add<MeshRenderer>(mesh, roadMaterial);
    return road;
}

/// Steps of a podium: three stacked rounded discs, wider below.
GameObject& Podium(GameObject& parent, std::string name, float height) {
    // One disc of radius 1 and height 1 serves every tier; the scale below gives each its radius
    // and height.
    static const auto disc =
        Shared(engine::WithFarOutline(engine::MakeCylinder(1, 1, 40), engine::MakeCylinder(1, 1, FarSegments * 2)));
    GameObject& podium = parent.AddChild(std::move(name));
    const float radii[] = {3.2f, 2.5f, 1.8f};
    float top = 0;
    for (int i = 0; i < 3; ++i) {
        const float step = height / 3;
        // The disc is centred on its origin, so each tier is raised by half a step. A podium of
        // 2.4 m has steps of 0.8 m, with centres at 0.4, 1.2 and 2 m.
        GameObject& tier = podium.AddChild("tier", {0, top + step / 2, 0});
        tier.SetLocalScale({radii[i], step, radii[i]});
        tier.Add<MeshRenderer>(disc, GlossyMaterial("Podium", i == 2 ? palette::Gold : engine::White));
        top += step;
    }
    auto& step = podium.Add<BonusEndPodium>();
    // After the loop `top` is the full height of the podium, so the landing point lies on the gold
    // tier's upper face.
    step.podiumInteractionTransform = podium.AddChild("landing", {0, top, 0});
    return podium;
}

// Builds the end of the path with both of its looks in one place: the arch as the default object
// and three podiums as alternatives. It is placed and triggered like a wall.
BonusEnd& End(GameObject& root) {
    static const auto post =
        Shared(engine::WithFarOutline(engine::MakeRoundedBox({0.6f, 7, 0.6f}, 0.2f), engine::MakeBox({0.6f, 7, 0.6f})));
    // The beam is 7.8 m long and so ends at 3.9 m on either side, flush with the outer faces of
    // the posts, which stand at 3.6 m and are 0.6 m wide.
    const Vec3 beamSize{RoadWidth + 1.8f, 0.9f, 0.6f};
    static const auto beam =
        Shared(engine::WithFarOutline(engine::MakeRoundedBox(beamSize, 0.2f), engine::MakeBox(beamSize)));
    auto& end = OnBonusPath<BonusEnd>(root, {RoadWidth, 4, TriggerDepth}, {0, 2, 0});
    GameObject& arch = root.AddChild("finish arch");
    const auto postMaterial = GlossyMaterial("Arch", engine::White);
    // Dividing by 2.0f keeps the half metre if the width, an int, is ever odd: 7 would give 3.5
    // and not 3. At 6 the posts' inner faces stand at 3.3 m, right at the slab's edge.
    for (const float x : {-(RoadWidth / 2.0f + 0.6f), RoadWidth / 2.0f + 0.6f})
        arch.AddChild("post", {x, 3.5f, 0}).Add<MeshRenderer>(post, postMaterial);
    arch.AddChild("beam", {0, 7, 0}).Add<MeshRenderer>(beam, GlossyMaterial("Arch beam", palette::Gold));
    GameObject& title = arch.AddChild("title", {0, 7, -0.4f});
    AddLabel(title, LabelSize).text = "FINISH";
    end.defaultObject = arch;
    // The order from low to high fixes the index of each podium in the two lists below, which must
    // stay in step.
    const std::pair<const char*, float> podiums[] = {{"podium low", 1.5f}, {"podium mid", 2.4f}, {"podium high", 3.3f}};
    for (const auto& [name, height] : podiums) {
        GameObject& podium = Podium(root, name, height);
        end.alternativeObjectList.emplace_back(*podium.Get<BonusEndPodium>());
        // The first child is the lowest tier, since `Podium` adds the tiers before the landing
        // point. Another child added ahead of them, without a renderer, would make this a null
        // dereference.
        end.alternativeBonusEndRendererList.emplace_back(*podium.Children()[0]->Get<MeshRenderer>());
    }
    end.highScoreParticleList.emplace_back(RecordConfetti(root, 6));
    return end;
}

BonusHighScore& RecordFlag(GameObject& root) {
    static const auto pole = Shared(engine::MakeCylinder(0.12f, 5, 12));
    static const auto flag = Shared(engine::MakeBox({1.8f, 1.1f, 0.08f}));
    auto& positioner = root.Add<engine::SplinePositioner>();
    positioner.placement = engine::SplinePlacement::Distance;
    // Half the road plus 1 puts the pole 4 m from the centre, a metre outside the road's edge.
    positioner.motionOffset = {RoadWidth / 2.0f + 1, 0};
    auto& record = root.Add<BonusHighScore>();
    record.splinePositioner = positioner;
    root.AddChild("pole", {0, 2.5f, 0}).Add<MeshRenderer>(pole, GlossyMaterial("Pole", engine::White));
    // The flag is 1.8 m wide, so a shift of 0.9 m lets it hang from the pole towards the road. Its
    // top edge at 4.95 m stays just under the pole's top at 5 m.
    root.AddChild("flag", {-0.9f, 4.4f, 0}).Add<MeshRenderer>(flag, GlossyMaterial("Flag", palette::Gold));
    AddLabel(root.AddChild("best", {-0.9f, 5.6f, 0}), 0.8f).text = "BEST";
    return record;
}

/// A wall passed sends its coins up to the counter; they are paid at once by the stage, so each flies for nothing.
void SpawnWallCoins(Vec3 wallPosition, int count) {
    // Without a coin spawner the wall is passed with no coins shown.
    if (metagame::CoinSpawner* coins = metagame::CoinSpawner::Instance.Get())
        coins->SpawnCoins(wallPosition, count, 0, true, true, false);
}

/// The podium's offer to multiply the level's coins, through the scene's generic offers.
engine::Event<>* OfferBonusFinished(int levelScore, int multiplier) {
    // Null comes back when there is no offer controller or it opens no popup, so the caller must
    // check before it listens. The event belongs to the popup and may be used only while the popup
    // lives.
    auto* offers = framework::Singleton::Get<metagame::GenericOfferController>();
    metagame::SpecialOfferPopup* popup = offers ? offers->OfferBonusFinished(levelScore, multiplier) : nullptr;
    return popup ? &popup->OnClosed : nullptr;
}

}  // namespace

// Returns a builder that holds the path length by value, so it can be kept and run later. Each run
// makes a whole stage with its own path.
engine::Template<BonusManager> BonusStageTemplate(float pathMetres) {
    return [pathMetres](GameObject& root) -> BonusManager& {
        root.name = "Bonus stage";
        auto& place = root.Add<engine::SplinePositioner>();
        // The path is a child of the stage, so it moves and turns with the root, which the root's
        // own positioner places.
        auto& path = root.AddChild("bonus path").Add<engine::Spline>();
        path.SetType(engine::SplineType::Linear);
        path.SetPoints(
            {{.position = {0, 0, 0}, .size = RoadWidth}, {.position = {0, 0, pathMetres}, .size = RoadWidth}});
        auto& manager = root.Add<BonusManager>();
        manager.splinePositioner = place;
        manager.splineComputer = path;
        manager.finishGradient = FinishGradient();
        // The swerve limit comes from the same width as the path and the walls, so changing
        // `RoadWidth` moves them together.
        manager.ballBound = SwerveBound(RoadWidth);
        // These three are builders for the manager to call when it needs a piece, whereas the end
        // and the record flag below are built right here, once for each stage.
        manager.roadBlueprint = RoadPiece;
        manager.bonusWallDefaultBlueprint = CubeWall;
        manager.bonusWallAlternativeBlueprint = BlockWall;
        manager.bonusEnd = End(root.AddChild("end"));
        manager.highScoreObject = RecordFlag(root.AddChild("record"));
        manager.spawnCoins = SpawnWallCoins;
        manager.offerBonusFinished = OfferBonusFinished;
        return manager;
    };
}

}  // namespace content
