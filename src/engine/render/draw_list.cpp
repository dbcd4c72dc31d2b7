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
}

}  // namespace engine
