#include "engine/spline/cross_section.h"

namespace engine {

CrossSection CrossSection::Band(float left, float right, float height) {
    return {.points = {{left, height}, {right, height}}, .u = {0, 1}};
}

CrossSection CrossSection::Block(float width, float height) {
    const float half = width / 2;
    return {.points = {{-half, 0}, {-half, height}, {half, height}, {half, 0}}, .isClosed = true};
}

CrossSection CrossSection::Tube(float radius, int sides) {
    CrossSection tube{.isClosed = true, .isSmooth = true};
    sides = std::max(sides, 3);
    // Clockwise, seen with x to the right and y up, so that the faces look out.
    for (int i = 0; i < sides; ++i) {
        const float angle = -2 * Pi * static_cast<float>(i) / static_cast<float>(sides);
        tube.points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return tube;
}

}  // namespace engine
