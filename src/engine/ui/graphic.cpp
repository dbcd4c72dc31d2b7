/*
 * Finds the `RectNode` beside a graphic, or throws an error that names the object without one.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"
#include "engine/ui/rect_node.h"

#include <stdexcept>

namespace engine {

RectNode& Graphic::Node() const {
    auto* node = Object().Get<RectNode>();
    if (!node) throw std::logic_error(fmt::format("the interface element {} has no RectNode", Object().name));
    return *node;
}

}  // namespace engine
