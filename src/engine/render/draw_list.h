#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/material.h"

#include <span>
#include <vector>

namespace engine {

/// One submesh of one object, to be drawn with one material.
struct DrawItem {
    const Material* material;
    const GpuMesh* mesh;
    std::uint32_t submesh;
    /// From the camera, for ordering: to the nearest point of the bounds for opaque materials, to their centre for
    /// transparent ones.
    float distance;
    Mat4 model;
    bool isMirrored = false;  ///< A negative scale turns the winding round.
    /// The own material's main colour, where `material` is the shared one that it differs from in that alone.
    Color tint = White;
};

/// What a camera draws in a frame. It keeps its storage from frame to frame, so a steady scene allocates nothing.
class DrawList {
public:
    void Clear() {
        _items.clear();
        _batches.clear();
    }
    void Add(const DrawItem& item) { _items.push_back(item); }

    /// Opaque queues by material, then mesh, so that equal neighbours become one instanced draw, and those draws
    /// from near to far, so that the depth test spares the pixels that nearer things hide; transparent ones from far
    /// to near.
    void Sort();
    std::span<const DrawItem> Items() const { return _items; }

    /// Calls `draw(items)` for each run of items that share material, mesh and submesh, in the sorted order.
    template <class Draw>
    void ForEachBatch(Draw&& draw) const {
        for (const Batch& batch : _batches) draw(std::span(_items).subspan(batch.first, batch.count));
    }
    /// The same for the batches of opaque queues only, or of transparent ones only.
    template <class Draw>
    void ForEachBatch(bool isTransparent, Draw&& draw) const {
        for (const Batch& batch : _batches)
            if ((_items[batch.first].material->renderQueue >= TransparentQueue) == isTransparent)
                draw(std::span(_items).subspan(batch.first, batch.count));
    }

private:
    struct Batch {
        std::size_t first;
        std::size_t count;
    };

    static bool IsSameBatch(const DrawItem& a, const DrawItem& b) {
        return a.material == b.material && a.mesh == b.mesh && a.submesh == b.submesh && a.isMirrored == b.isMirrored;
    }

    std::vector<DrawItem> _items;
    std::vector<Batch> _batches;
};

}  // namespace engine
