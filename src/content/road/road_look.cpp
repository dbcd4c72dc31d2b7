/*
 * Turns a theme into materials and builds from them the road's ribbon, the scenery over its
 * ground, and the finish arch. MakeRoadLook comes first, because the builders take its RoadLook
 * and hand its shared materials to the renderers they add. The scenery and arch are placed from
 * samples of the same spline, so they follow its bends and slopes. ThemeApplier separately copies
 * the look's sky and fog into the current render settings.
 */
#include "content/road/road_look.h"

#include "content/balls/looks.h"
#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/image.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/spline/spline_mesh.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vec3;

constexpr float RoadThickness = 0.8f;
constexpr float EdgeWidth = 0.45f;
constexpr float MetresPerStripe = 4;
constexpr float SceneryStep = 9;    ///< Metres along the road between two pieces of scenery on a side.
constexpr float GroundDepth = 30;   ///< Metres below the road's start.
constexpr float PillarHeight = 60;  ///< The most: a pillar ends a little below the ground, which hides the rest.
constexpr float PillarBelowGround = 1;
/// The ground is laid in square tiles, so that those out of view are left out and those wholly in the fog cost little.
constexpr float GroundSize = 900;
constexpr int GroundTiles = 15;
constexpr int StripeTexels = 64;

std::shared_ptr<Material> Matte(std::string name, Color color) {
    return GlossyMaterial(std::move(name), color, MatteShine);
}

/// Bands across the road that pass under the ball as it runs. Textures need a display; without one the top is plain.
void AddStripes(Material& top, Color surface, Color stripe) {
    if (!engine::Display::Current()) return;
    engine::Image image(StripeTexels, StripeTexels, surface);
    // Half of the rows are painted, so the repeating texture alternates stripe and surface in
    // equal bands.
    for (int y = 0; y < StripeTexels / 2; ++y)
        for (int x = 0; x < StripeTexels; ++x) image.Set(x, y, stripe);
    top.SetTexture("_MainTex",
                   std::make_shared<engine::Texture>(
                       image, engine::TextureOptions{engine::TextureFilter::Mipmapped, engine::TextureWrap::Repeat}));
}

// Crown and stem become one mesh with the colours stored in it, so a tree needs one renderer and
// one material. The stem is 1.6 high and lifted by 0.8, which puts the mesh's origin at the tree's
// foot.
std::shared_ptr<const engine::Mesh> TreeMesh(Color leaves, Color trunk) {
    engine::Mesh crown = engine::MakeCone(1.6f, 3.6f, 10);
    crown.SetColor(leaves);
    engine::Mesh stem = engine::MakeCylinder(0.35f, 1.6f, 8);
    stem.SetColor(trunk);
    const engine::MeshPart parts[] = {{crown, glm::translate(engine::Mat4(1), Vec3(0, 3.2f, 0))},
                                      {stem, glm::translate(engine::Mat4(1), Vec3(0, 0.8f, 0))}};
    return std::make_shared<const engine::Mesh>(engine::Combine(parts, false));
}

}  // namespace

RoadLook RoadLook::Side() const {
    RoadLook look = *this;
    // The copy shares its materials with the original look. Replacing the pointer leaves the main
    // road's edges alone; recolouring the shared material would turn them gold too.
    look.edge = Matte("SideRoadEdge", palette::Gold);
    return look;
}

RoadLook MakeRoadLook(const Theme& theme) {
    RoadLook look;
    look.sky = engine::MakeSkyMaterial(theme.skyTop, theme.skyHorizon, theme.skyBottom);
    // White leaves the colours of the stripe texture as they are.
    look.top = Matte("RoadTop", engine::White);
    AddStripes(*look.top, theme.roadTop, theme.roadStripe);
    // Must follow AddStripes: without a display no texture was set, and the theme's colour goes on
    // the material instead.
    if (!look.top->GetTexture("_MainTex")) look.top->SetMainColor(theme.roadTop);
    look.edge = Matte("RoadEdge", theme.roadEdge);
    look.side = Matte("RoadSide", theme.roadSide);
    look.ground = Matte("Ground", theme.ground);
    // White because the tree and banner meshes carry their own colours.
    look.scenery = Matte("Scenery", engine::White);
    look.trunk = Matte("Pillar", theme.roadSide);
    look.fog = theme.fog;
    look.horizon = theme.skyHorizon;
    look.leaves = theme.scenery;
    return look;
}

engine::Ref<engine::MeshRenderer> AddRoadRibbon(GameObject& object, engine::Spline& road, float width,
                                                const RoadLook& look) {
    auto& ribbon = object.Add<engine::SplineMesh>();
    ribbon.spline = road;
    ribbon.channels = engine::RoadChannels(width, RoadThickness, EdgeWidth, MetresPerStripe);
    auto& renderer = object.Add<engine::MeshRenderer>();
    renderer.SetSharedMaterials({look.top, look.edge, look.side});
    // The mesh is built when the ribbon is created; the renderer draws the ribbon's own from then on.
    ribbon.OnBuilt.Subscribe(&renderer, [&renderer, &ribbon] { renderer.mesh = ribbon.SharedMesh(); });
    return renderer;
}

// Places a tree on a pillar at both sides of the road every SceneryStep metres. The two meshes are
// made once and shared. Variation comes from the step's index and the side, not from chance, so
// the same road gets the same scenery each time.
void AddScenery(GameObject& root, const engine::Spline& road, float width, const RoadLook& look) {
    const auto tree = TreeMesh(look.leaves, Color::Hex(0x8A5A3C));
    const auto pillar = std::make_shared<const engine::Mesh>(engine::MakeCylinder(0.9f, PillarHeight, 12));
    const double length = road.Length();
    const float baseY = road.EvaluatePosition(0).y - GroundDepth;
    int index = 0;
    for (double metres = 0; metres < length + 40; metres += SceneryStep, ++index) {
        // The loop runs up to 40 metres past the road's end. There the sample stays at the end and
        // `ahead` carries on straight: on a road of 100 metres, step 108 stands 8 metres beyond
        // the last point.
        const engine::SplineSample sample = road.Evaluate(road.PercentAtDistance(std::min(metres, length)));
        const Vec3 ahead = sample.forward * static_cast<float>(std::max(0.0, metres - length));
        for (const float sign : {-1.0f, 1.0f}) {
            // Trees stand on floating pillars beside the road, at varying distances so that the rows do not read
            // as fences.
            const float across = width / 2 + 5 + static_cast<float>((index * 7 + (sign > 0 ? 3 : 0)) % 5) * 2.2f;
            // Drops of 2.5, 4, 5.5 or 7 metres below the road; the right side is one step further
            // in the cycle, so a pair never stands level.
            const float drop = 2.5f + static_cast<float>((index * 3 + (sign > 0 ? 1 : 0)) % 4) * 1.5f;
            const Vec3 foot = sample.position + ahead + sample.right * (sign * across) - Vec3(0, drop, 0);
            // Reaches from the foot to a metre below the ground: a foot 27.5 metres above it gives
            // 28.5. The lower limit keeps the scale positive where the road dips to the ground or
            // under it; the upper one is the mesh's full height.
            const float height = std::clamp(foot.y - baseY + PillarBelowGround, PillarBelowGround, PillarHeight);
            // The cylinder is centred on its origin, so half the height down leaves its top at the
            // tree's foot.
            GameObject& column = root.AddChild("Pillar", foot - Vec3(0, height / 2, 0));
            column.SetLocalScale(Vec3(1, height / PillarHeight, 1));
            column.Add<engine::MeshRenderer>(pillar, look.trunk).castsShadows = false;
            GameObject& treeObject = root.AddChild("Tree", foot);
            treeObject.SetLocalScale(0.8f + static_cast<float>(index % 3) * 0.2f);
            treeObject.Add<engine::MeshRenderer>(tree, look.scenery);
        }
    }
    const Vec3 middle = road.EvaluatePosition(0.5);
    // On whole metres, so that the tiles' corners come out exactly and their edges meet without a crack.
    GameObject& ground = root.AddChild("Ground", {std::round(middle.x), baseY, std::round(middle.z)});
    // Now 60 metres. A new size or count should keep this an even whole number, or the corners no
    // longer fall on whole metres.
    constexpr float TileSize = GroundSize / GroundTiles;
    const auto tile = std::make_shared<const engine::Mesh>(engine::MakePlane({TileSize, TileSize}));
    for (int row = 0; row < GroundTiles; ++row)
        for (int column = 0; column < GroundTiles; ++column) {
            // Centre of a tile relative to the ground's middle: index 0 gives -420, 7 gives 0 and
            // 14 gives 420.
            const auto at = [](int index) { return (static_cast<float>(index) + 0.5f) * TileSize - GroundSize / 2; };
            ground.AddChild("Tile", {at(column), 0, at(row)})
                .Add<engine::MeshRenderer>(tile, look.ground)
                .castsShadows = false;
        }
}

void AddFinishArch(GameObject& root, const engine::Spline& road, float width, const RoadLook& look) {
    const engine::SplineSample end = road.Evaluate(1);
    // Moves and turns the given root itself, so that x below runs across the road and y up from
    // its end.
    root.SetPosition(end.position);
    root.SetRotation(end.Rotation());
    const auto post = std::make_shared<const engine::Mesh>(
        engine::WithFarOutline(engine::MakeRoundedBox({0.6f, 5, 0.6f}, 0.2f), engine::MakeBox({0.6f, 5, 0.6f})));
    // The posts' inner faces meet the road's edges: at width 6 the centres are at 3.3 either way.
    for (const float sign : {-1.0f, 1.0f})
        root.AddChild("Post", {sign * (width / 2 + 0.3f), 2.5f, 0}).Add<engine::MeshRenderer>(post, look.edge);
    engine::Mesh banner;
    constexpr int Squares = 12;
    // The banner spans the posts' outer faces: width 6 gives 7.2 metres, so squares of 0.6.
    const float squareSize = (width + 1.2f) / Squares;
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < Squares; ++column) {
            engine::Mesh square = engine::MakeBox({squareSize, squareSize, 0.2f});
            square.SetColor((row + column) % 2 ? Color::Hex(0x1B1740) : Color::Hex(0xFFFFFF));
            const Vec3 at{-(width + 1.2f) / 2 + squareSize * (static_cast<float>(column) + 0.5f),
                          5 - squareSize * (static_cast<float>(row) + 0.5f), 0};
            // Each pass appends one square to the banner so far, which starts empty; the whole
            // chequer is then drawn by one renderer.
            const engine::MeshPart parts[] = {{banner}, {square, glm::translate(engine::Mat4(1), at)}};
            banner = engine::Combine(parts, false);
        }
    root.AddChild("Banner").Add<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(banner)),
                                                      look.scenery);
}

// Reads `look` here alone, so it must be filled in before creation; assigning another look later
// does not reach the settings.
void ThemeApplier::OnCreate() {
    auto& settings = engine::RenderSettings::Current();
    settings.skybox = look.sky;
    settings.fogColor = look.fog;
    settings.fog = true;
}

}  // namespace content
