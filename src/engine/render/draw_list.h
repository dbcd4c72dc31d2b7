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
    float distance;  ///< From the camera, for ordering.
    Mat4 model;
    bool isMirrored = false;  ///< A negative scale turns the winding round.
};

/// What a camera draws in a frame. It keeps its storage from frame to frame, so a steady scene allocates nothing.
class DrawList {
public:
    void Clear() { _items.clear(); }
    void Add(const DrawItem& item) { _items.push_back(item); }

    /// Opaque queues by material, then mesh, so that equal neighbours become one instanced draw; transparent ones
    /// from far to near.
    void Sort();
    std::span<const DrawItem> Items() const { return _items; }

    /// Calls `draw(first, count)` for each run of items that share material, mesh and submesh.
    template <class Draw>
    void ForEachBatch(Draw&& draw) const {
        for (std::size_t first = 0; first < _items.size();) {
            std::size_t end = first + 1;
            while (end < _items.size() && IsSameBatch(_items[first], _items[end])) ++end;
            draw(std::span(_items).subspan(first, end - first));
            first = end;
        }
    }

private:
    static bool IsSameBatch(const DrawItem& a, const DrawItem& b) {
        return a.material == b.material && a.mesh == b.mesh && a.submesh == b.submesh && a.isMirrored == b.isMirrored;
    }

    std::vector<DrawItem> _items;
};

}  // namespace engine
