#pragma once

#include "engine/core/math.h"

namespace engine {

/// The area that the game fills, without any side bars. Positions on it are pixels from the bottom left.
class Screen {
public:
    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    static Vec2 Size() { return _size; }
    static float Aspect() { return Size().x / Size().y; }

    static void Resize(int width, int height) { _size = {std::max(width, 1), std::max(height, 1)}; }

private:
    static inline glm::ivec2 _size{540, 960};
};

}  // namespace engine
