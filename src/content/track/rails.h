#pragma once

#include "engine/spline/spline.h"
#include "gameplay/rails/railway_zone.h"

namespace content {

/// Where a raised track runs along a road, in metres.
struct RailSpan {
    float from = 0;
    float to = 0;
    float side = 0;    ///< Right of the road's centre.
    float height = 1;  ///< Of the track's top above the road.
    float width = 1;   ///< Across the track's top.
    float ramp = 8;    ///< Along the road at each end, spent rising and falling.
};

/// The track's two zones: the enter zone at the start, and the exit zone across the whole road at the end.
struct RailZones {
    gameplay::RailwayZone& enter;
    gameplay::RailwayZone& exit;
};

/// A raised track on posts with its ramps, a solid floor under the whole road for the stretch and guard rails at its
/// edges, so that a ball that steers off the track lands on the road and rolls on into the exit zone.
RailZones BuildRails(engine::GameObject& root, engine::Spline& road, const RailSpan& span, float roadWidth);

/// Metres of the track's top above the road, `metres` along the road.
float RailHeightAt(const RailSpan& span, float metres);

}  // namespace content
