#pragma once

#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/json.h"
#include "gameplay/obstacles/obstacle_type.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

namespace content {

/// Something placed on a road: where along it (metres from its start) and to which side (metres right of its centre).
struct ThingRecord {
    /// "gem", "enemy", "try_on", "speed_pad", "glass", "breakable_wall" or one of the obstacle kinds
    /// (`ObstacleKindNamed`).
    std::string kind;
    float at = 0;
    float side = 0;
    int amount = 1;  ///< A gem's gain, 1 to 10.
    int number = 1;  ///< An enemy's number.
    int damage = 3;  ///< What an enemy or an obstacle costs.
    /// An enemy crawls from the first touch until the ball is near and then rolls on at its full speed; otherwise it
    /// rolls at its full speed from the first touch.
    bool crawls = true;
    float seconds = 2;  ///< How long a speed pad's boost lasts, in real seconds.

    void Fields(engine::JsonFields& field);
};

/// The obstacle kind a thing's `kind` names, if it names one.
std::optional<gameplay::ObstacleType> ObstacleKindNamed(std::string_view kind);

/// A raised track along the main road: an enter zone at `from` puts the ball under its own physics, and an exit zone
/// across the whole road at `to` gives it back to the road. A ball that steers off the track drops onto the road
/// between low guard rails and rolls on to the exit.
struct RailRecord {
    static constexpr float MinimumLength = 30;  ///< Metres: room for the ramps up and down.
    static constexpr float RampLength = 8;      ///< Metres at each end that the track spends rising or falling.
    static constexpr float EndMargin = 15;      ///< Metres kept clear before the road's end and the bonus stage.

    float from = 0;
    float to = 0;
    float side = 0;                   ///< Metres right of the road's centre.
    float height = 1.5f;              ///< Metres of the track's top above the road.
    float width = 1.4f;               ///< Metres across the track's top.
    std::vector<ThingRecord> things;  ///< Gems on the track, `at` in metres from `from`, `side` from its centre.

    void Fields(engine::JsonFields& field);
};

/// A road that leaves the main road on one side and joins it again further on.
struct SideRoadRecord {
    static constexpr float MinimumLength = 30;  ///< Metres: room to branch off and join again.
    /// Sideways metres per metre along, at most: the side road branches off over a quarter of its length.
    static constexpr float MostSlope = 0.8f;

    float from = 0;  ///< Metres along the main road where it branches off.
    float to = 0;    ///< Where it joins again.
    bool left = false;
    float offset = 9;  ///< Metres between the two roads' centres at the widest.
    float width = 5;
    std::vector<ThingRecord> things;  ///< Placed along the side road, `at` in metres from its start.

    void Fields(engine::JsonFields& field) {
        field.Required("from", from)
            .Required("to", to)
            .Check("to", to > from + MinimumLength,
                   fmt::format("must lie at least {} metres after \"from\"", MinimumLength))("left", left)("offset",
                                                                                                           offset)
            .Check("offset", offset >= width, "must keep the roads apart: at least the width")
            .Check("offset", offset <= MostSlope * (to - from) / 4, "makes the side road turn too steeply")("width",
                                                                                                            width)
            .Check("width", width >= 3, "must be at least 3")("things", things);
    }
};

/// One level as a designer writes it.
struct LevelFile {
    std::string name;
    std::string theme = "meadow";
    int startNumber = 1;
    float minPlayerLevel = 10;
    float maxPlayerLevel = 60;
    float width = 8;  ///< Metres of the main road.
    /// Control points of the main road, metres; the road starts at the first.
    std::vector<engine::Vec3> road;
    std::vector<ThingRecord> things;
    std::vector<SideRoadRecord> sideRoads;
    std::vector<RailRecord> rails;

    /// Steering follows the road's right vector, so a road turned further from +z steers weakly.
    static constexpr float MostHeadingDegrees = 40;

    void Fields(engine::JsonFields& field);

private:
    void CheckRails(engine::JsonFields& field, float length) const;
    void CheckPads(engine::JsonFields& field, float length) const;
};

/// The look of a level: sky, fog, road and scenery colours.
struct Theme {
    std::string name;
    engine::Color skyTop = engine::Color::Hex(0x2F7BFF);
    engine::Color skyHorizon = engine::Color::Hex(0xCDEBFF);
    engine::Color skyBottom = engine::Color::Hex(0x7FB2F0);
    engine::Color fog = engine::Color::Hex(0xCDEBFF);
    engine::Color roadTop = engine::Color::Hex(0xF4F1FF);
    engine::Color roadStripe = engine::Color::Hex(0xD9D2FF);
    engine::Color roadEdge = engine::Color::Hex(0xFF5FA8);
    engine::Color roadSide = engine::Color::Hex(0x7A5CFF);
    engine::Color ground = engine::Color::Hex(0x8FD6A0);
    engine::Color scenery = engine::Color::Hex(0x4FB878);

    void Fields(engine::JsonFields& field) {
        field.Required("name", name)("sky_top", skyTop)("sky_horizon", skyHorizon)("sky_bottom", skyBottom)("fog", fog)(
            "road_top", roadTop)("road_stripe", roadStripe)("road_edge", roadEdge)("road_side", roadSide)(
            "ground", ground)("scenery", scenery);
    }
};

/// Metres along the road's control points, a little under the smooth road's length.
float PolylineLength(const std::vector<engine::Vec3>& points);

/// Reads and checks a level file. Throws a `JsonError` that names the file and the field.
LevelFile ReadLevelFile(const engine::Path& path);
/// Reads and checks `assets/themes/<name>.json`.
Theme ReadTheme(std::string_view name);

}  // namespace content
