#include "engine/ui/canvas.h"

#include "engine/core/immortal.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_node.h"

#include <cmath>

namespace engine {
namespace {

/// Screen pixels for a canvas unit, at the least: a canvas seen edge on keeps a usable scale.
constexpr float MinimumWorldScale = 1e-4f;

struct Registry {
    std::vector<Canvas*> enabled;
    std::uint64_t lastSequence = 0;
};

Registry& Canvases() {
    return Immortal<Registry>();
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (const Camera* camera = WorldCamera()) {
        const GameObject& object = Object();
        const Vec3 origin = object.Position();
        const Vec3 centre = camera->WorldToScreenPoint(origin);
        // Behind the eye it shows nothing, and any scale will do.
        if (centre.z <= 0) return 1;
        const Vec3 unit = origin + object.Right() * object.WorldScale().x;
        return std::max(glm::length(Vec2(camera->WorldToScreenPoint(unit)) - Vec2(centre)), MinimumWorldScale);
    }
    if (isConstantPixelSize) return 1;
    const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, Vec2(1));
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), Clamp01(match)));
}

Vec2 Canvas::Size() const {
    if (WorldCamera()) {
        const RectNode* node = Object().Get<RectNode>();
        return node ? node->size : Vec2(0);
    }
    return Screen::Size() / ScaleFactor();
}

Rect Canvas::LocalRect() const {
    if (!WorldCamera()) return {{0, 0}, Size()};
    const RectNode* node = Object().Get<RectNode>();
    const Vec2 pivot = node ? node->pivot : Vec2(0.5f);
    return {-Size() * pivot, Size() * (Vec2(1) - pivot)};
}

const std::vector<Canvas*>& Canvas::All() {
    // Sorted on every call: a sort order may change at any time, and the list is short.
    std::vector<Canvas*>& all = Canvases().enabled;
    std::ranges::sort(all, {}, [](const Canvas* canvas) { return std::pair(canvas->sortOrder, canvas->_sequence); });
    return all;
}

void Canvas::OnEnable() {
    Interface::Install();
    _sequence = ++Canvases().lastSequence;
    Canvases().enabled.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Canvases().enabled, this);
}

}  // namespace engine
