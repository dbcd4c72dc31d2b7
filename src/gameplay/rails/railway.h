#pragma once

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace gameplay {

/// One straight piece of a raised track: what the level's template made, for whoever needs to know where the rails
/// run. Nothing in the run reads it.
class Railway : public engine::Component {
public:
    float scaleValue = 0.4f;
    float length = 10;  ///< Metres along the piece.
    engine::Ref<engine::GameObject> leftRail;
    engine::Ref<engine::GameObject> rightRail;
};

}  // namespace gameplay
