/*
 * Builds a pay zone: a trigger box, a pad with a rim, a gold disc and a floating cost, all tied to
 * a DefaultZone component. The zone's events drive the look, as handlers read the paid share from
 * the fill's material and scale the disc to it. The parts are made before the zone, which then
 * receives references to them, and the handlers are subscribed last.
 */
#include "content/kits/zone_template.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/kit.h"
#include "engine/ui/world_text.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;

constexpr float PadHeight = 0.08f;   ///< Metres.
constexpr float LabelHeight = 1.4f;  ///< Metres above the pad.

// Makes a new material on each call. The paid share is read from the fill's material, so zones
// that shared one would show the same share.
std::shared_ptr<engine::Material> Plain(std::string name, Color color) {
    auto material = std::make_shared<engine::Material>(std::move(name));
    material->SetMainColor(color);
    material->SetFloat("_Smoothness", 0.6f);
    return material;
}

}  // namespace

engine::Template<gameplay::BaseZone> ZoneTemplate(framework::ZoneSaveData data, int cost, float radius) {
    // The arguments are captured by value, so the template can be kept and run after this call has
    // returned.
    return [data, cost, radius](GameObject& root) -> gameplay::BaseZone& {
        const engine::KitStyle& style = engine::KitStyle::Current();
        auto& box = root.Add<engine::BoxCollider>();
        // With a radius of 1.5 the box is 3 by 3 metres. Its corners reach about 2.1 metres from
        // the centre, so the trigger also fires a little outside the round pad. The centre at 0.5
        // puts its bottom on the root's level.
        box.size = {radius * 2, 1, radius * 2};
        box.center = {0, 0.5f, 0};
        box.isTrigger = true;

        GameObject& rim = root.AddChild("rim", {0, PadHeight / 2, 0});
        rim.Add<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::MakeTorus(radius, 0.1f, 64, 12)),
                                      Plain("zone rim", engine::White));
        GameObject& pad = root.AddChild("pad", {0, PadHeight / 2, 0});
        auto& padRenderer = pad.Add<engine::MeshRenderer>(
            std::make_shared<const engine::Mesh>(engine::MakeCylinder(radius, PadHeight, 64)),
            Plain("zone pad", style.secondary));
        // Raised just above the pad's top so that the two surfaces do not coincide. At 0.92 of the
        // radius, a full disc leaves a ring of the pad visible.
        GameObject& fill = root.AddChild("fill", {0, PadHeight + 0.01f, 0});
        auto& fillRenderer = fill.Add<engine::MeshRenderer>(
            std::make_shared<const engine::Mesh>(engine::MakeCylinder(radius * 0.92f, 0.02f, 64)),
            Plain("zone fill", style.gold));
        // Width and depth start at zero, so no gold shows; the height stays at 1 because the disc
        // grows sideways only.
        fill.SetLocalScale({0, 1, 0});

        GameObject& label = root.AddChild("cost", {0, LabelHeight, 0});
        auto& text = label.Add<engine::WorldText>();
        text.size = 0.9f;
        text.color = style.gold;
        text.outlineWidth = 0.09f;
        text.outlineColor = style.ink;

        auto& zone = root.Add<gameplay::DefaultZone>();
        zone.myData = data;
        zone.zoneStartCost = cost;
        zone.baseMeshRenderer = padRenderer;
        zone.radialMeshRenderer = fillRenderer;
        zone.countText = text;
        // The pad shows the radial fill as a gold disc that grows to its edge; the count goes once it is built.
        const engine::Ref<GameObject> disc = fill;
        // The handlers keep references and test them before use, so an event that comes after the
        // disc or the label is gone does nothing to it.
        const engine::Ref<GameObject> count = label;
        // Sets the scale from the current share instead of adding to it, so repeated calls do no
        // harm. A share of 0.5 gives half the radius, which is a quarter of the area.
        const auto showFill = [&zone, disc] {
            if (!disc || !zone.radialMeshRenderer) return;
            const float share = engine::Clamp01(
                zone.radialMeshRenderer->GetMaterial().GetFloat(gameplay::BaseZone::FillAmountProperty));
            disc->SetLocalScale({share, 1, share});
        };
        zone.onZoneTickEvent.Subscribe(&zone, showFill);
        zone.onTakeOneCostEvent.Subscribe(&zone, [&zone] { zone.WriteCountText(); });
        zone.onZoneReset.Subscribe(&zone, showFill);
        // Also run at the start, so the disc agrees with the share the material holds by then.
        zone.onStartEvent.Subscribe(&zone, showFill);
        // Sets the full size directly, whatever share the material holds at that moment.
        zone.onZoneCompletedEvent.Subscribe(&zone, [disc, count] {
            if (disc) disc->SetLocalScale({1, 1, 1});
            if (count) count->SetActive(false);
        });
        return zone;
    };
}

}  // namespace content
