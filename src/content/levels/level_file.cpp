#include "content/levels/level_file.h"

#include <fmt/format.h>

#include <cmath>

namespace content {
namespace {

/// The size map's stand-ins for a bound of 0.
constexpr float DefaultMinLevel = 10;
constexpr float DefaultMaxLevel = 100;

/// The first segment that turns further than allowed from +z, or -1.
int FirstSteepSegment(const std::vector<engine::Vec3>& road) {
    for (std::size_t i = 1; i < road.size(); ++i) {
        const engine::Vec3 step = road[i] - road[i - 1];
        const float heading = std::atan2(std::abs(step.x), step.z) * 180 / engine::Pi;
        if (step.z <= 0 || heading > LevelFile::MostHeadingDegrees) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

float PolylineLength(const std::vector<engine::Vec3>& points) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::length(points[i] - points[i - 1]);
    return length;
}

void LevelFile::Fields(engine::JsonFields& field) {
    field.Required("name", name)("theme", theme)("start_number", startNumber)
        .Check("start_number", startNumber >= 1,
               "must be at least 1")("min_player_level", minPlayerLevel)("max_player_level", maxPlayerLevel);
    const float lo = minPlayerLevel == 0 ? DefaultMinLevel : minPlayerLevel;
    const float hi = maxPlayerLevel == 0 ? DefaultMaxLevel : maxPlayerLevel;
    field.Check("max_player_level", lo < hi, "must be above min_player_level (0 stands for 10 and 100)")("width", width)
        .Check("width", width >= 4 && width <= 20, "must be from 4 to 20")
        .Required("road", road)
        .Check("road", road.size() >= 2, "needs at least two points");
    const int steep = FirstSteepSegment(road);
    field.Check("road", steep < 0,
                fmt::format("point {} turns more than {} degrees away from +z", steep, MostHeadingDegrees));
    const float length = PolylineLength(road);
    field("things", things)("side_roads", sideRoads);
    for (std::size_t i = 0; i < things.size(); ++i) {
        field.Check("things", things[i].at <= length, fmt::format("[{}].at lies beyond the road's end", i));
        field.Check("things", std::abs(things[i].side) <= width / 2, fmt::format("[{}].side lies off the road", i));
    }
    for (std::size_t i = 0; i < sideRoads.size(); ++i)
        field.Check("side_roads", sideRoads[i].to <= length, fmt::format("[{}].to lies beyond the road's end", i));
}

LevelFile ReadLevelFile(const engine::Path& path) {
    return engine::ReadHandWrittenJson<LevelFile>(path);
}

Theme ReadTheme(std::string_view name) {
    return engine::ReadHandWrittenJson<Theme>(engine::AssetPath(fmt::format("themes/{}.json", name)));
}

}  // namespace content
