#pragma once

#include "content/levels/level_file.h"
#include "engine/render/mesh_renderer.h"
#include "engine/spline/spline.h"

#include <memory>

namespace content {

/// The materials of one theme.
struct RoadLook {
    std::shared_ptr<engine::Material> sky;
    std::shared_ptr<engine::Material> top;
    std::shared_ptr<engine::Material> edge;
    std::shared_ptr<engine::Material> side;
    std::shared_ptr<engine::Material> ground;
    std::shared_ptr<engine::Material> scenery;
    std::shared_ptr<engine::Material> trunk;
    engine::Color fog;
    engine::Color horizon;
    engine::Color leaves;

    /// The look of a side road: the same road with the edges in gold, for the risk that pays.
    RoadLook Side() const;
};

RoadLook MakeRoadLook(const Theme& theme);

/// The thick road along a spline: its striped top, raised coloured edges and sides.
engine::Ref<engine::MeshRenderer> AddRoadRibbon(engine::GameObject& object, engine::Spline& road, float width,
                                                const RoadLook& look);
/// Trees and pillars beside and below the road and a ground far below, for speed and height.
void AddScenery(engine::GameObject& root, const engine::Spline& road, float width, const RoadLook& look);
/// A chequered arch over the end of the road.
void AddFinishArch(engine::GameObject& root, const engine::Spline& road, float width, const RoadLook& look);

/// Puts the theme's sky and fog into the scene when the level is made.
class ThemeApplier : public engine::Component {
public:
    RoadLook look;

private:
    void OnCreate() override;
};

}  // namespace content
