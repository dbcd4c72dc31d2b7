#pragma once

#include "engine/core/event.h"
#include "engine/render/mesh.h"
#include "engine/spline/cross_section.h"
#include "engine/spline/spline.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// One outline swept along the spline, drawn with one of the mesh's materials.
struct ExtrusionChannel {
    CrossSection section;
    Vec2 offset{0};   ///< Metres to the right and up of the spline.
    int submesh = 0;  ///< Which material draws it.
    /// Metres along the spline for one repeat of the texture's v, so that a pattern shows the speed.
    float metresPerV = 1;
    /// The outline and its offset grow with the size of the spline's points.
    bool scalesWithSize = true;
};

/// A road ribbon: its top (material 0), raised edges on both sides (material 1) and its sides and bottom (material 2).
std::vector<ExtrusionChannel> RoadChannels(float width, float thickness, float edgeWidth, float metresPerV);

/// Sweeps its channels along a spline into a mesh in its own object's space, one submesh for each material, for drawing
/// and for a mesh collider.
class SplineMesh : public Component {
public:
    Ref<Spline> spline;
    std::vector<ExtrusionChannel> channels;
    double fromPercent = 0;
    double toPercent = 1;
    /// Metres between the rings of vertices along the spline where it bends or changes size; a straight, even
    /// stretch keeps only the rings at its ends, since those between would lie where its faces pass anyway.
    float ringSpacing = 0.5f;

    /// Raised after every build.
    Event<> OnBuilt;

    const engine::Mesh& Mesh() const { return *_mesh; }
    /// The mesh itself, for a renderer to draw: each build changes it in place.
    std::shared_ptr<const engine::Mesh> SharedMesh() const { return _mesh; }
    /// Builds the mesh again from the spline as it is now.
    const engine::Mesh& Rebuild();

private:
    struct Ring {
        SplineSample sample;
        double metres;  ///< From the spline's start.
    };

    void OnCreate() override { Rebuild(); }
    /// The rings but those that lie, to within half a millimetre, where the rings on either side would put them.
    static std::vector<Ring> WithoutStraightRuns(const std::vector<Ring>& rings);
    using IndexLists = std::vector<std::vector<std::uint32_t>>;

    void Extrude(const ExtrusionChannel& channel, const std::vector<Ring>& rings, IndexLists& submeshes);

    std::shared_ptr<engine::Mesh> _mesh = std::make_shared<engine::Mesh>();
};

}  // namespace engine
