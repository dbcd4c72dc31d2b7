/*
 * Provides the lazy mesh makers, recolouring, part placement and angle helper that the cosmetic
 * models are built with.
 */
#include "content/store/cosmetic_meshes.h"

#include <cmath>

namespace content {
namespace {

constexpr engine::Color SilhouetteColor = engine::Color::Hex(0x2A2340);

}  // namespace

MeshMaker Once(MeshMaker make) {
    // Copies of the maker share one cache through the outer pointer, so the mesh is made once for
    // all of them. A null result is not remembered: make runs again on the next call.
    return [make = std::move(make), made = std::make_shared<std::shared_ptr<const engine::Mesh>>()] {
        if (!*made) *made = make();
        return *made;
    };
}

engine::Mesh Colored(engine::Mesh mesh, engine::Color color) {
    mesh.SetColor(color);
    return mesh;
}

std::shared_ptr<const engine::Mesh> Darkened(const engine::Mesh& mesh) {
    engine::Mesh dark = mesh;
    dark.SetColor(SilhouetteColor);
    return std::make_shared<const engine::Mesh>(std::move(dark));
}

engine::Mat4 Place(engine::Vec3 at, engine::Vec3 scale, engine::Vec3 degrees) {
    // Applied to a vertex from right to left: scale, then turn, then move.
    return glm::translate(engine::Mat4(1), at) * glm::mat4_cast(engine::Euler(degrees)) *
           glm::scale(engine::Mat4(1), scale);
}

float Longitude(engine::Vec3 direction) {
    return std::atan2(direction.z, direction.x);
}

}  // namespace content
