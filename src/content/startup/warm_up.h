#pragma once

#include "engine/engine.h"

#include <cstddef>

namespace content {

/// Makes the game scene's heavy resources a piece a frame while the first scene waits anyway, so that no frame of the
/// start is long: the scene's shader programs, the soundtrack and the glyphs. What is not ready when the game scene is
/// built is made then.
class GameSceneWarmUp final : public engine::Component {
private:
    void OnUpdate() override;

    std::size_t _nextGlyph = 0;
};

}  // namespace content
