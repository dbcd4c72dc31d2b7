#include "engine/render/draw_list.h"

#include <algorithm>
#include <tuple>

namespace engine {

void DrawList::Sort() {
    std::ranges::sort(_items, [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue != b.material->renderQueue)
            return a.material->renderQueue < b.material->renderQueue;
        if (a.material->renderQueue >= TransparentQueue) {
            if (a.distance != b.distance) return a.distance > b.distance;
        }
        return std::tuple(a.material, a.mesh, a.submesh, a.isMirrored, a.distance) <
               std::tuple(b.material, b.mesh, b.submesh, b.isMirrored, b.distance);
    });
    _batches.clear();
    for (std::size_t first = 0; first < _items.size();) {
        std::size_t end = first + 1;
        while (end < _items.size() && IsSameBatch(_items[first], _items[end])) ++end;
        _batches.push_back({first, end - first});
        first = end;
    }
    // Within a queue an opaque batch's items run from near to far, so its first is its nearest. Transparent batches
    // keep their order from far to near.
    std::ranges::sort(_batches, [this](const Batch& a, const Batch& b) {
        const DrawItem& x = _items[a.first];
        const DrawItem& y = _items[b.first];
        const int queue = x.material->renderQueue;
        if (queue != y.material->renderQueue) return queue < y.material->renderQueue;
        if (queue < TransparentQueue && x.distance != y.distance) return x.distance < y.distance;
        return a.first < b.first;
    });
}

}  // namespace engine
