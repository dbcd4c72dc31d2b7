#pragma once

#include "engine/core/math.h"

#include <vector>

namespace engine {

/// The outline that a spline mesh sweeps along its spline: a line of points across the spline, in metres, x to the
/// right and y up. Faces look to the left of the line's way, so a band drawn from left to right faces up and an
/// outline drawn clockwise faces out.
struct CrossSection {
    std::vector<Vec2> points;
    /// Texture u of each point. Empty spreads 0 to 1 by length along the line.
    std::vector<float> u;
    bool isClosed = false;
    /// Shares normals between neighbouring faces, as a round rail does; otherwise every face is flat.
    bool isSmooth = false;

    /// A flat band facing up, at a height.
    static CrossSection Band(float left, float right, float height = 0);
    /// A closed rectangle standing on its bottom edge, centred across.
    static CrossSection Block(float width, float height);
    /// A round closed tube about the line.
    static CrossSection Tube(float radius, int sides);
};

}  // namespace engine
