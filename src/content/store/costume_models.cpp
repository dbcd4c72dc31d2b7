/*
 * Paints spheres of radius 1 with one pattern function per costume and registers three blueprints
 * for each: the costume, its silhouette and its glow particles. A pattern maps a unit direction
 * from the ball's centre to a colour, which is stored per vertex, so the sphere's segments and
 * rings limit how fine a pattern can be. A table holds what differs between costumes, and the
 * blueprints keep copies of what they need from it, because they run long after the table is gone.
 * The ball mesh is made once and shared, while rings and trail are built anew for each costume
 * object.
 */
#include "content/store/costume_models.h"

#include "content/balls/looks.h"
#include "content/store/cosmetic_meshes.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "metagame/cosmetics/cosmetic_objects.h"

#include <array>
#include <cmath>
#include <functional>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vec3;
using metagame::CosmeticBlueprints;

// With 48 segments and 24 rings the vertices stand 7.5 degrees apart both ways; pattern lines
// thinner than that can fall between them.
constexpr int Segments = 48;
constexpr int Rings = 24;

using Painter = std::function<Color(Vec3 direction)>;

std::shared_ptr<const Mesh> PaintedBall(const Painter& paint, int segments = Segments, int rings = Rings) {
    Mesh mesh = engine::MakeSphere(1, segments, rings);
    for (engine::Vertex& vertex : mesh.vertices) vertex.color = paint(glm::normalize(vertex.position));
    // The loop writes vertex colours directly, so the mesh is told of the change here.
    mesh.MarkChanged();
    // The fog leaves a far ball its outline alone, which needs no paint.
    return std::make_shared<const Mesh>(
        engine::WithFarOutline(std::move(mesh), engine::MakeSphere(1, FarSegments, FarSegments / 2)));
}

// The costumes' patterns, each on a ball of radius 1.
Color Watermelon(Vec3 d) {
    // A whole multiple of the longitude lets the eight stripes meet where the angle jumps from pi
    // to -pi. The inner sine makes their edges wavy, and the threshold of 0.25 leaves the dark
    // stripes about 42 percent of the surface.
    const float stripe = std::sin(Longitude(d) * 8 + 0.6f * std::sin(d.y * 9));
    return stripe > 0.25f ? Color::Hex(0x1E7A2E) : Color::Hex(0x5FD35F);
}

Color Basketball(Vec3 d) {
    // Two seams are great circles, at x = 0 and y = 0. The other two, mirrored by the abs of z,
    // curve along |z| = 0.72 - 0.3 * y * y: at y = 0 they lie at 0.72, at y = 0.5 at 0.645.
    const bool seam =
        std::abs(d.x) < 0.045f || std::abs(d.y) < 0.045f || std::abs(std::abs(d.z) - 0.72f + 0.3f * d.y * d.y) < 0.045f;
    return seam ? Color::Hex(0x2A1A12) : Color::Hex(0xF07A1E);
}

Color Soccer(Vec3 d) {
    // Twelve black patches at the corners of an icosahedron.
    constexpr float Phi = 1.618034f;
    // The corners are computed once, as two signs of a, two of b and three cyclic orders of (0, a,
    // b): 2 * 2 * 3 = 12, which fills the array exactly.
    static const std::array<Vec3, 12> corners = [] {
        std::array<Vec3, 12> made{};
        int i = 0;
        for (float a : {-1.0f, 1.0f})
            for (float b : {-Phi, Phi}) {
                made[i++] = glm::normalize(Vec3(0, a, b));
                made[i++] = glm::normalize(Vec3(a, b, 0));
                made[i++] = glm::normalize(Vec3(b, 0, a));
            }
        return made;
    }();
    // A dot product of 0.93 means a patch about 21.6 degrees in radius. Neighbouring corners are
    // about 63 degrees apart, so patches do not touch and the first match is the only one.
    for (const Vec3& corner : corners)
        if (glm::dot(d, corner) > 0.93f) return Color::Hex(0x1B1B22);
    return Color::Hex(0xFAFAFA);
}

Color Planet(Vec3 d) {
    // The latitude makes the bands and the longitude term bends them. At y = 0.5 and longitude 0
    // the value is sin 5.5, about -0.71, which is below -0.4 and gives the palest colour.
    const float band = std::sin(d.y * 11 + 0.8f * std::sin(Longitude(d) * 3));
    return band > 0.3f ? Color::Hex(0xF2A65A) : (band > -0.4f ? Color::Hex(0xC86B3C) : Color::Hex(0xF7D08A));
}

Color Disco(Vec3 d) {
    const int lat = static_cast<int>(std::floor((d.y + 1) * 8));
    const int lon = static_cast<int>(std::floor((Longitude(d) + engine::Pi) * 16 / (2 * engine::Pi)));
    // A step in latitude adds 7 and a step in longitude adds 3, neither a multiple of 4, so tiles
    // that share an edge differ in tone: tile (8, 8) gives 80 % 4 = 0, tile (8, 9) gives 83 % 4 =
    // 3.
    const int tone = (lat * 7 + lon * 3) % 4;
    constexpr std::array<Color, 4> tones{Color::Hex(0xE8ECF5), Color::Hex(0xA9B4CC), Color::Hex(0xD6A8FF),
                                         Color::Hex(0x8FE3FF)};
    return tones[static_cast<std::size_t>(tone)];
}

Color Lava(Vec3 d) {
    // The product is near zero wherever either sine is, so two families of cracks cross. The
    // lowest values are the bright core, the next ones its red rim, and the rest is dark rock.
    const float crack = std::abs(std::sin(d.x * 7 + std::sin(d.z * 5)) * std::sin(d.y * 6 + std::cos(d.x * 4)));
    return crack < 0.12f ? Color::Hex(0xFFB020) : (crack < 0.25f ? Color::Hex(0xFF4A12) : Color::Hex(0x3A1410));
}

Color Ice(Vec3 d) {
    // Below the cap, the sign of x * z splits the ball into four quarters of alternating blue.
    return d.y > 0.3f ? Color::Hex(0xF2FCFF) : (d.x * d.z > 0 ? Color::Hex(0xA8E6FF) : Color::Hex(0x6CC8F0));
}

Color Eyeball(Vec3 d) {
    // The pupil is tested before the iris because its directions pass both limits: 0.93 is about
    // 21.6 degrees from the front, 0.78 about 38.7.
    if (d.z > 0.93f) return Color::Hex(0x111018);
    if (d.z > 0.78f) return Color::Hex(0x2F8CFF);
    const bool vein = std::abs(std::sin(Longitude(d) * 9 + d.y * 4)) < 0.05f && d.z > 0.2f;
    return vein ? Color::Hex(0xE0506A) : Color::Hex(0xFFFFFF);
}

Color Moon(Vec3 d) {
    constexpr std::array<Vec3, 6> craters{Vec3(0.6f, 0.5f, 0.6f),   Vec3(-0.7f, 0.2f, 0.6f),
                                          Vec3(0.1f, -0.8f, 0.5f),  Vec3(-0.3f, 0.7f, -0.6f),
                                          Vec3(0.8f, -0.3f, -0.5f), Vec3(-0.5f, -0.4f, -0.7f)};
    // The crater directions are not of unit length, so they are normalized before the dot product
    // can serve as a cosine; 0.95 gives craters about 18 degrees in radius.
    for (const Vec3& crater : craters)
        if (glm::dot(d, glm::normalize(crater)) > 0.95f) return Color::Hex(0x8D8A99);
    return Color::Hex(0xDAD7E3);
}

Color Candy(Vec3 d) {
    // Three arms twist with height: from pole to pole the 14 radians of the y term shift each arm
    // by 14 / 3, about 267 degrees of longitude.
    const float swirl = std::sin(Longitude(d) * 3 + d.y * 7);
    return swirl > 0 ? Color::Hex(0xFF5FA2) : Color::Hex(0xFFF3F8);
}

Color Gold(Vec3 d) {
    return d.y > 0.5f ? Color::Hex(0xFFE27A) : Color::Hex(0xFFB81C);
}

/// Thin tori around the ball that light up one by one as it grows.
std::vector<GameObject*> AddRings(GameObject& model, int count, Color color) {
    static const auto material = GlossyMaterial("CostumeRing", engine::White, {0.9f, 0.8f, 0.7f});
    std::vector<GameObject*> rings;
    for (int i = 0; i < count; ++i) {
        GameObject& ring = model.AddChild("Ring" + std::to_string(i + 1));
        // The radii are 1.25, 1.47 and 1.69 for three rings. The step of 0.22 less the tube's
        // thickness of 0.1 keeps 0.12 between neighbours, so rings of different tilt do not cross.
        const float radius = 1.25f + 0.22f * static_cast<float>(i);
        auto mesh = std::make_shared<const Mesh>(Colored(engine::MakeTorus(radius, 0.05f, 48, 8), color));
        ring.Add<engine::MeshRenderer>(mesh, material);
        ring.SetLocalEulerAngles({18.0f + 14.0f * static_cast<float>(i), 0, 12});
        rings.push_back(&ring);
    }
    return rings;
}

void AddTrail(GameObject& model, metagame::CostumeObject& costume, Color color) {
    GameObject& trail = model.AddChild("Trail");
    auto& renderer = trail.Add<engine::TrailRenderer>();
    renderer.time = 0.35f;
    renderer.widthMultiplier = 0.9f;
    renderer.widthCurve = engine::Curve{{0, 0}, {1, 1}};
    // Both ends share one colour and only alpha changes, so the trail fades without darkening; the
    // width curve narrows to nothing at the same end.
    renderer.colorGradient = engine::Gradient{{{0, Color(color.r, color.g, color.b, 0)}, {1, color}}};
    costume.trailTransform = trail;
}

struct CostumeLook {
    std::string name;
    Painter paint;
    Shine shine;
    int rings = 0;
    std::optional<Color> trail;
    Color effect;
    // The mesh detail comes last with defaults, so that a row names it only to differ, as ice does
    // with a coarse ball of 10 by 6.
    int segments = Segments;
    int ballRings = Rings;
};

std::vector<CostumeLook> CostumeLooks() {
    // The classic ball colours its octants by how many coordinates are positive: (+, +, -) counts
    // 2 and takes the player's colour, (+, -, -) counts 1 and is white. Crossing one axis plane
    // changes the count by one, so neighbours differ.
    return {
        {"classic",
         [](Vec3 d) { return (int{d.x > 0} + int{d.y > 0} + int{d.z > 0}) % 2 == 1 ? engine::White : palette::Player; },
         {},
         0,
         std::nullopt,
         palette::Gem},
        {"watermelon", Watermelon, {}, 0, std::nullopt, Color::Hex(0xFF5A7A)},
        {"basketball", Basketball, {0.5f, 0.2f, 0.3f}, 0, std::nullopt, Color::Hex(0xF07A1E)},
        {"soccer", Soccer, {}, 0, std::nullopt, engine::White},
        {"planet", Planet, {}, 3, std::nullopt, Color::Hex(0xF2A65A)},
        {"disco", Disco, {0.95f, 1, 0.8f}, 3, std::nullopt, Color::Hex(0xD6A8FF)},
        {"lava", Lava, {0.6f, 0.3f, 0.9f}, 0, Color::Hex(0xFF6A1A), Color::Hex(0xFF8A1A)},
        {"ice", Ice, {0.95f, 0.9f, 0.8f}, 0, Color::Hex(0xBFF0FF), Color::Hex(0xBFF0FF), 10, 6},
        {"eyeball", Eyeball, {}, 0, std::nullopt, Color::Hex(0xFF6F8A)},
        {"moon", Moon, MatteShine, 0, std::nullopt, Color::Hex(0xDAD7E3)},
        {"candy", Candy, {}, 0, Color::Hex(0xFF8FC0), Color::Hex(0xFF5FA2)},
        {"gold", Gold, {0.95f, 1, 0.7f}, 0, Color::Hex(0xFFD447), palette::Gold},
    };
}

void RegisterCostume(const CostumeLook& look) {
    const MeshMaker mesh = Once([look] { return PaintedBall(look.paint, look.segments, look.ballRings); });
    const auto material = GlossyMaterial("Costume " + look.name, engine::White, look.shine);
    CosmeticBlueprints::Register(look.name, [look, mesh, material](GameObject& root) -> metagame::CosmeticObject& {
        root.name = "Costume " + look.name;
        root.Add<engine::MeshRenderer>(mesh(), material);
        auto& costume = root.Add<metagame::CostumeObject>();
        // The rings are handed over from the innermost outwards; a look with no rings leaves the
        // list empty.
        for (GameObject* ring : AddRings(root, look.rings, palette::Gold)) costume.evolationRing.emplace_back(*ring);
        if (look.trail) AddTrail(root, costume, *look.trail);
        return costume;
    });
    const MeshMaker dark = Once([mesh] { return Darkened(*mesh()); });
    const auto matte = GlossyMaterial("Silhouette", engine::White, MatteShine);
    // The silhouette is the bare dark ball: it gets neither rings nor a trail, though it still
    // carries a costume object as the blueprint's result.
    CosmeticBlueprints::Register(look.name + "_silhouette",
                                 [dark, matte](GameObject& root) -> metagame::CosmeticObject& {
                                     root.name = "Silhouette";
                                     root.Add<engine::MeshRenderer>(dark(), matte);
                                     return root.Add<metagame::CostumeObject>();
                                 });
    const Color effect = look.effect;
    CosmeticBlueprints::RegisterPlain("particles_" + look.name, [effect](GameObject& root) -> GameObject& {
        root.name = "CostumeGlow";
        auto& system = root.Add<engine::ParticleSystem>();
        system.isLooping = true;
        system.simulationSpace = engine::SimulationSpace::World;
        system.shape = engine::EmitterShape::Sphere;
        system.shapeRadius = 0.6f;
        system.startColor = Color(effect.r, effect.g, effect.b, 0.8f);
        // Ten particles a second that live at most 0.8 seconds keep about eight alive at once.
        system.rateOverTime = 10;
        system.startSpeed = {0.2f, 0.6f};
        system.startLifetime = {0.4f, 0.8f};
        system.startSize = {0.08f, 0.18f};
        system.colorOverLifetime = {{{0, engine::White}, {1, Color(1, 1, 1, 0)}}};
        return root;
    });
}

}  // namespace

void RegisterCostumeModels() {
    for (const CostumeLook& look : CostumeLooks()) RegisterCostume(look);
}

}  // namespace content
