#pragma once

#include "engine/engine.h"

#include <cstddef>

namespace content {

/// Makes the game scene's heavy resources a piece a frame while the first scene waits anyway, so that no frame of the
/// start is long: the scene's shader programs, the soundtrack (when the player's music is on: off, it is made only if
/// they switch it on) and the glyphs. What is not ready when the game scene is built is made then.
class GameSceneWarmUp final : public engine::Component {
private:
    void OnStart() override;
    void OnUpdate() override;

    std::size_t _nextGlyph = 0;
    bool _isMusicWanted = false;
};

}  // namespace content
