#include "engine/ui/canvas.h"

#include "engine/core/immortal.h"
#include "engine/core/screen.h"
#include "engine/ui/interface.h"

#include <cmath>

namespace engine {
namespace {

struct Registry {
    std::vector<Canvas*> enabled;
    std::uint64_t lastSequence = 0;
};

Registry& Canvases() {
    return Immortal<Registry>();
}

}  // namespace

float Canvas::ScaleFactor() const {
    if (isConstantPixelSize) return 1;
    const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, Vec2(1));
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), Clamp01(match)));
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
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
