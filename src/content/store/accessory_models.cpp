/*
 * Builds the accessory meshes from coloured primitives and registers each accessory as two
 * blueprints, the model and its silhouette. A table pairs a name with a mesh builder and its
 * motion, and registration wraps the builder in a maker that runs it on the first request and
 * shares the result afterwards. Both blueprints go through one assembling lambda, which adds the
 * model, and a rotor where there are blades, under the root it is given. The silhouette is a
 * recoloured copy of the same mesh, so shape and motion cannot drift apart.
 */
#include "content/store/accessory_models.h"

#include "content/balls/looks.h"
#include "content/scene/spin.h"
#include "content/store/cosmetic_meshes.h"
#include "engine/render/mesh_renderer.h"
#include "metagame/cosmetics/cosmetic_objects.h"

#include <cmath>
#include <functional>

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vec3;
using metagame::CosmeticBlueprints;

// The accessories stand on their own origin, which the ball's mount puts on top of the ball.
Mesh Headband() {
    // The band fits a ball of radius 1 whose top is at the origin: at y = -0.56 it lies 0.44 above
    // the centre, where the ball's cross-section has radius sqrt(1 - 0.44 * 0.44), about 0.9.
    const Mesh band = Colored(engine::MakeTorus(0.9f, 0.1f, 40, 10), Color::Hex(0xFF4FA0));
    const Mesh knot = Colored(engine::MakeSphere(0.22f, 16, 8), Color::Hex(0xFFD23F));
    std::vector<engine::MeshPart> parts{{band, Place({0, -0.56f, 0}, Vec3(1), {-8, 0, 0})},
                                        {knot, Place({0, -0.5f, 0.9f})}};
    return engine::Combine(parts, false);
}

Mesh Crown() {
    const Mesh ring = Colored(engine::MakeCylinder(0.55f, 0.3f, 32), palette::Gold);
    const Mesh spike = Colored(engine::MakeCone(0.14f, 0.4f, 10), palette::Gold);
    const Mesh jewel = Colored(engine::MakeSphere(0.09f, 10, 6), Color::Hex(0xE0304A));
    std::vector<engine::MeshPart> parts{{ring, Place({0, 0.05f, 0})}};
    for (int i = 0; i < 5; ++i) {
        // Five spikes stand 72 degrees apart at radius 0.5, just inside the ring's 0.55. For i = 1
        // the spike is at about (0.15, 0.38, 0.48) and its jewel 0.22 higher, at y = 0.60.
        const float angle = static_cast<float>(i) * 2 * engine::Pi / 5;
        const Vec3 at(0.5f * std::cos(angle), 0.38f, 0.5f * std::sin(angle));
        parts.push_back({spike, Place(at)});
        parts.push_back({jewel, Place(at + Vec3(0, 0.22f, 0))});
    }
    return engine::Combine(parts, false);
}

Mesh Cap() {
    Mesh dome = engine::MakeSphere(0.7f, 32, 16);
    // Clamping y flattens the lower half into a floor, and the scale squashes the rest: the top
    // comes to 0.7 * 0.8 = 0.56, which the placement at -0.2 lowers to 0.36, the height of the
    // button.
    for (engine::Vertex& vertex : dome.vertices) vertex.position.y = std::max(vertex.position.y, 0.0f) * 0.8f;
    // The sphere's own normals no longer match the squashed surface.
    dome.RecalculateNormals();
    dome.SetColor(Color::Hex(0x2F6BFF));
    const Mesh brim = Colored(engine::MakeCylinder(0.45f, 0.06f, 24), Color::Hex(0x1D3FAA));
    const Mesh button = Colored(engine::MakeSphere(0.08f, 10, 6), engine::White);
    std::vector<engine::MeshPart> parts{
        {dome, Place({0, -0.2f, 0})}, {brim, Place({0, -0.18f, 0.55f}, {1.1f, 1, 1})}, {button, Place({0, 0.36f, 0})}};
    return engine::Combine(parts, false);
}

Mesh Horns() {
    const Mesh horn = Colored(engine::MakeCone(0.18f, 0.7f, 14), palette::Danger);
    // The opposite roll angles mirror the horns, so both lean outwards.
    std::vector<engine::MeshPart> parts{{horn, Place({-0.42f, 0.05f, 0.1f}, Vec3(1), {0, 0, 24})},
                                        {horn, Place({0.42f, 0.05f, 0.1f}, Vec3(1), {0, 0, -24})}};
    return engine::Combine(parts, false);
}

Mesh Halo() {
    return Colored(engine::MakeTorus(0.55f, 0.08f, 40, 10), Color::Hex(0xFFE873));
}

Mesh TopHat() {
    const Mesh crown = Colored(engine::MakeCylinder(0.42f, 0.8f, 28), Color::Hex(0x22202C));
    const Mesh brim = Colored(engine::MakeCylinder(0.7f, 0.06f, 28), Color::Hex(0x22202C));
    // The ribbon is 0.01 wider than the crown, so that their surfaces do not coincide and flicker.
    const Mesh ribbon = Colored(engine::MakeCylinder(0.43f, 0.14f, 28), Color::Hex(0xE0304A));
    std::vector<engine::MeshPart> parts{
        {brim, Place({0, -0.12f, 0})}, {crown, Place({0, 0.3f, 0})}, {ribbon, Place({0, 0.0f, 0})}};
    return engine::Combine(parts, false);
}

Mesh Antenna() {
    const Mesh stalk = Colored(engine::MakeCylinder(0.04f, 0.7f, 8), Color::Hex(0x3B2A5A));
    const Mesh bulb = Colored(engine::MakeSphere(0.15f, 14, 8), palette::Edible);
    std::vector<engine::MeshPart> parts;
    for (float side : {-1.0f, 1.0f}) {
        // Half of the 0.7 stalk at 20 degrees reaches about 0.12 sideways and 0.33 up, so it ends
        // near (0.42, 0.55), where the bulb covers the tip.
        parts.push_back({stalk, Place({side * 0.3f, 0.22f, 0}, Vec3(1), {0, 0, -side * 20})});
        parts.push_back({bulb, Place({side * 0.44f, 0.58f, 0})});
    }
    return engine::Combine(parts, false);
}

Mesh PropellerCap() {
    Mesh dome = engine::MakeSphere(0.55f, 28, 14);
    for (engine::Vertex& vertex : dome.vertices) {
        vertex.position.y = std::max(vertex.position.y, 0.0f) * 0.7f;
        // Flattening can bring the bottom pole to the origin, and a zero vector has no direction
        // to normalize; the small lift prevents that.
        const float angle = Longitude(glm::normalize(vertex.position + Vec3(0, 0.001f, 0)));
        // Doubling the angle gives four sectors in alternating colours: 45 degrees gives sin 90 =
        // 1 and red, 135 degrees gives sin 270 = -1 and yellow.
        vertex.color = std::sin(angle * 2) > 0 ? Color::Hex(0xFF4A4A) : Color::Hex(0xFFD23F);
    }
    dome.RecalculateNormals();
    const Mesh stem = Colored(engine::MakeCylinder(0.04f, 0.25f, 8), Color::Hex(0x3B2A5A));
    std::vector<engine::MeshPart> parts{{dome, Place({0, -0.15f, 0})}, {stem, Place({0, 0.35f, 0})}};
    return engine::Combine(parts, false);
}

Mesh Blades() {
    const Mesh blade = Colored(engine::MakeRoundedBox({1.1f, 0.04f, 0.2f}, 0.02f, 2), Color::Hex(0x2F9BFF));
    std::vector<engine::MeshPart> parts{{blade, Place(Vec3(0))}, {blade, Place(Vec3(0), Vec3(1), {0, 90, 0})}};
    return engine::Combine(parts, false);
}

struct AccessoryLook {
    std::string name;
    std::function<Mesh()> build;
    // Any value above zero also gives the look its blades; zero means no rotor at all.
    float spin = 0;        ///< Degrees per second of its turning part.
    // Any value above zero also makes the whole model turn slowly.
    float floatAbove = 0;  ///< Metres above the ball.
};

std::vector<AccessoryLook> AccessoryLooks() {
    return {
        {"headband", Headband},   {"crown", Crown},   {"cap", Cap},         {"horns", Horns},
        {"halo", Halo, 0, 0.45f}, {"tophat", TopHat}, {"antenna", Antenna}, {"propeller", PropellerCap, 720},
    };
}

void RegisterAccessory(const AccessoryLook& look) {
    // The look is captured by value, because the table it comes from is gone by the time a
    // blueprint asks for the mesh.
    const MeshMaker mesh = Once([look] { return std::make_shared<const Mesh>(look.build()); });
    // Without spin the maker yields null, which is how the assembling lambda learns that there is
    // no rotor.
    const MeshMaker blades =
        Once([hasBlades = look.spin > 0] { return hasBlades ? std::make_shared<const Mesh>(Blades()) : nullptr; });
    const auto material = GlossyMaterial("Accessory " + look.name, engine::White);
    const auto build = [look, material](GameObject& root, std::shared_ptr<const Mesh> body,
                                        std::shared_ptr<const Mesh> turning) -> metagame::CosmeticObject& {
        root.name = "Accessory " + look.name;
        GameObject& model = root.AddChild("Model", {0, look.floatAbove, 0});
        model.Add<engine::MeshRenderer>(std::move(body), material);
        if (turning) {
            // The rotor rests on the stem, whose top is at 0.35 + 0.125 = 0.475.
            GameObject& rotor = model.AddChild("Rotor", {0, 0.48f, 0});
            rotor.Add<engine::MeshRenderer>(std::move(turning), material);
            auto& spin = rotor.Add<Spin>();
            spin.degreesPerSecond = look.spin;
            // The blades must stay at the stem's height while they turn.
            spin.bobMetres = 0;
        }
        if (look.floatAbove > 0) model.Add<Spin>().degreesPerSecond = 40;
        return root.Add<metagame::AccessoryObject>();
    };
    CosmeticBlueprints::Register(look.name, [build, mesh, blades](GameObject& root) -> metagame::CosmeticObject& {
        return build(root, mesh(), blades());
    });
    // Asking for the silhouette first also makes the coloured mesh, which then stays ready for the
    // normal blueprint.
    const MeshMaker dark = Once([mesh] { return Darkened(*mesh()); });
    const MeshMaker darkBlades = Once([blades] {
        const auto turning = blades();
        return turning ? Darkened(*turning) : nullptr;
    });
    CosmeticBlueprints::Register(look.name + "_silhouette",
                                 [build, dark, darkBlades](GameObject& root) -> metagame::CosmeticObject& {
                                     return build(root, dark(), darkBlades());
                                 });
}

}  // namespace

void RegisterAccessoryModels() {
    for (const AccessoryLook& look : AccessoryLooks()) RegisterAccessory(look);
}

}  // namespace content
