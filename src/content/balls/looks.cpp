/*
 * Makes the meshes and materials that balls, gems and contact shadows wear. Ball meshes are kept
 * in a map by colour pair, while the gem, the shadow disc and the shadow material exist once each,
 * so callers hold shared pointers to the same objects. The ball meshes come as const, since a
 * change would show on every ball that wears them. Glossy materials are the exception: each call
 * makes a new one, and a caller that wants to share it must keep it.
 */
#include "content/balls/looks.h"

#include <array>
#include <cmath>
#include <map>

namespace content {
namespace {

using engine::Color;
using engine::Mesh;
using engine::Vec3;

constexpr int BallSegments = 40;
constexpr int BallRings = 20;

/// One mesh for each pair of colours, made on first use and shared by every ball that wears it, so that they draw as
/// one instanced batch and hold their vertices once.
template <class Make>
std::shared_ptr<const Mesh> MadeOnce(std::map<std::array<float, 8>, std::shared_ptr<const Mesh>>& made, Color first,
                                     Color second, Make&& make) {
    // The key compares all eight floats exactly, so a different alpha, or the same two colours
    // swapped, gets a mesh of its own.
    const std::array<float, 8> key{first.r, first.g, first.b, first.a, second.r, second.g, second.b, second.a};
    // A first lookup inserts a null pointer, which the next line fills. Each ball function passes
    // its own static map, so a patterned and a spiked ball of equal colours never mix.
    auto& mesh = made[key];
    if (!mesh) mesh = make();
    return mesh;
}

}  // namespace

std::shared_ptr<engine::Material> GlossyMaterial(std::string name, Color color, Shine shine) {
    auto material = std::make_shared<engine::Material>(std::move(name));
    material->SetMainColor(color);
    material->SetFloat("_Smoothness", shine.smoothness);
    material->SetFloat("_Specular", shine.specular);
    material->SetFloat("_Rim", shine.rim);
    material->SetColor("_RimColor", Color::Hex(0xFFFFFF));
    return material;
}

std::shared_ptr<const Mesh> PatternedBall(Color first, Color second) {
    static std::map<std::array<float, 8>, std::shared_ptr<const Mesh>> made;
    return MadeOnce(made, first, second, [&] {
        Mesh mesh = engine::WithFarOutline(engine::MakeSphere(1, BallSegments, BallRings),
                                           engine::MakeSphere(1, FarSegments, FarSegments / 2));
        for (engine::Vertex& vertex : mesh.vertices) {
            const Vec3 p = vertex.position;
            // Octants alternate: an odd count of positive coordinates takes the second colour.
            const bool odd = (int{p.x > 0} + int{p.y > 0} + int{p.z > 0}) % 2 == 1;
            // A vertex at (0.5, 0.5, -0.5) counts two and takes the first colour; (0.5, 0.5, 0.5)
            // counts three and takes the second. A coordinate of exactly 0 counts as not positive.
            vertex.color = odd ? second : first;
        }
        mesh.MarkChanged();
        return std::make_shared<const Mesh>(std::move(mesh));
    });
}

namespace {

/// A ball of radius 1 with fourteen cones standing out of it, at the given fineness.
Mesh Spiked(Color body, Color spikes, int segments, int rings, int coneSegments) {
    Mesh ball = engine::MakeSphere(1, segments, rings);
    ball.SetColor(body);
    Mesh cone = engine::MakeCone(0.28f, 0.7f, coneSegments);
    cone.SetColor(spikes);
    std::vector<engine::MeshPart> parts{{ball}};
    // Fourteen spikes: the six axes and the eight diagonals.
    std::vector<Vec3> directions{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // The three low bits of i choose the signs of x, y and z: i = 5 gives (1, -1, 1) before
    // normalising.
    for (int i = 0; i < 8; ++i)
        directions.push_back(glm::normalize(Vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1)));
    for (const Vec3& direction : directions) {
        // Turning around this axis tips the upright cone towards the direction. For straight up
        // and straight down the cross product is zero and can't be normalised, so those two cases
        // are handled apart: no turn, or a half turn around X.
        const Vec3 axis = glm::cross(engine::AxisY, direction);
        const engine::Quat turn =
            glm::length(axis) < 1e-4f
                ? (direction.y > 0 ? engine::NoRotation : glm::angleAxis(engine::Pi, engine::AxisX))
                : glm::angleAxis(std::acos(direction.y), glm::normalize(axis));
        const engine::Mat4 place = glm::translate(engine::Mat4(1), direction * 1.05f) * glm::mat4_cast(turn);
        parts.push_back({cone, place});
    }
    return engine::Combine(parts, false);
}

}  // namespace

std::shared_ptr<const Mesh> SpikedBall(Color body, Color spikes) {
    static std::map<std::array<float, 8>, std::shared_ptr<const Mesh>> made;
    return MadeOnce(made, body, spikes, [&] {
        return std::make_shared<const Mesh>(engine::WithFarOutline(
            Spiked(body, spikes, BallSegments, BallRings, 12), Spiked(body, spikes, FarSegments, FarSegments / 2, 6)));
    });
}

std::shared_ptr<const Mesh> GemMesh() {
    static const auto gem = [] {
        Mesh mesh = engine::MakeSphere(0.5f, 6, 2);
        // The radius of 0.5 becomes 0.7 in height only. That tilts the faces, so the normals have
        // to be computed again afterwards.
        for (engine::Vertex& vertex : mesh.vertices) vertex.position.y *= 1.4f;
        mesh.RecalculateNormals();
        mesh.SetColor(palette::Gem);
        return std::make_shared<const Mesh>(std::move(mesh));
    }();
    return gem;
}

std::shared_ptr<const Mesh> ContactShadowMesh() {
    static const auto disc = std::make_shared<const Mesh>(engine::MakeCylinder(1, 0.01f, 24));
    return disc;
}

std::shared_ptr<engine::Material> ContactShadowMaterial() {
    static const auto material = [] {
        auto made = std::make_shared<engine::Material>("ContactShadow", engine::Shading::Unlit);
        made->SetMainColor(Color::Hex(0x1B1740, 0.35f));
        made->MakeTransparent();
        made->receivesShadows = false;
        return made;
    }();
    return material;
}

}  // namespace content
