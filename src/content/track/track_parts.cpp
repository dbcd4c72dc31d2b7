/*
 * Makes the shared meshes and materials that track models are put together from, and hangs them on
 * scene objects. Each mesh and material is a function-local static, built on its first call and
 * handed out by reference from then on. `Part` joins one mesh and one material to a new child
 * object, whose scale gives the mesh its size.
 */
#include "content/track/track_parts.h"

#include "content/balls/looks.h"
#include "engine/render/mesh_renderer.h"

namespace content::track {
namespace {

constexpr engine::Color Steel = engine::Color::Hex(0xD8DCEA);

}  // namespace

std::shared_ptr<const engine::Mesh> Shared(engine::Mesh mesh) {
    return std::make_shared<const engine::Mesh>(std::move(mesh));
}

const std::shared_ptr<const engine::Mesh>& Box() {
    static const auto mesh =
        Shared(engine::WithFarOutline(engine::MakeRoundedBox(engine::Vec3(1), 0.12f, 2), engine::MakeBox()));
    return mesh;
}
const std::shared_ptr<const engine::Mesh>& Cylinder() {
    static const auto mesh =
        Shared(engine::WithFarOutline(engine::MakeCylinder(0.5f, 1, 28), engine::MakeCylinder(0.5f, 1, FarSegments)));
    return mesh;
}
const std::shared_ptr<const engine::Mesh>& Cone() {
    static const auto mesh =
        Shared(engine::WithFarOutline(engine::MakeCone(0.5f, 1, 20), engine::MakeCone(0.5f, 1, FarSegments)));
    return mesh;
}
// A radius of 0.5 makes the ball one unit across, so a part scaled by 3 is 3 units wide.
const std::shared_ptr<const engine::Mesh>& Ball() {
    static const auto mesh = Shared(engine::WithFarOutline(engine::MakeSphere(0.5f, 24, 12),
                                                           engine::MakeSphere(0.5f, FarSegments, FarSegments / 2)));
    return mesh;
}

// The material is shared and not const: changing it through one part changes every part that uses
// it.
const std::shared_ptr<engine::Material>& DangerMaterial() {
    static const auto material = GlossyMaterial("Obstacle", palette::Danger);
    return material;
}

const std::shared_ptr<engine::Material>& SteelMaterial() {
    static const auto material = GlossyMaterial("Obstacle steel", Steel);
    return material;
}

engine::GameObject& Part(engine::GameObject& parent, std::string name, const std::shared_ptr<const engine::Mesh>& mesh,
                         const std::shared_ptr<engine::Material>& material, engine::Vec3 at, engine::Vec3 scale) {
    engine::GameObject& part = parent.AddChild(std::move(name), at);
    part.SetLocalScale(scale);
    part.Add<engine::MeshRenderer>(mesh, material);
    return part;
}

}  // namespace content::track
