/*
 * Turns hand-written level and theme JSON into records and checks that a level's parts fit its
 * road. `ReadLevelFile` fills a `LevelFile` through its `Fields`, which reads a value before
 * testing it; the nested records test what concerns them alone. Rules that span several records
 * run last: `CheckRails` and `CheckPads` hold rails, side roads and pads against the road's length
 * and each other, so they need the lists filled first. Distances run in metres along the main
 * road's control points, except for things on a side road or rail, which count from that road's or
 * rail's own start.
 */
#include "content/levels/level_file.h"

#include "content/track/obstacle_kinds.h"
#include "gameplay/ball/ball_settings.h"
#include "gameplay/obstacles/speed_boost_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace content {
namespace {

/// The size map's stand-ins for a bound of 0.
constexpr float DefaultMinLevel = 10;
constexpr float DefaultMaxLevel = 100;

using gameplay::ObstacleType;

// The kinds that are no obstacles. A new kind must be added here or to `ObstacleKinds()`, or
// `ThingRecord::Fields` rejects it. Names must match exactly, capitals included.
constexpr std::array OtherKinds{std::string_view("gem"),    std::string_view("enemy"),
                                std::string_view("try_on"), std::string_view("speed_pad"),
                                std::string_view("glass"),  std::string_view("breakable_wall")};

bool IsKnownKind(std::string_view kind) {
    return ObstacleKindNamed(kind) || std::ranges::find(OtherKinds, kind) != OtherKinds.end();
}

/// Metres a ball may cover while a pad's boost runs: the first boost with every other pad of the level stacked on it.
float BoostedMetres(float seconds, std::size_t pads) {
    // The exponent counts the other pads: one pad gives 0 and so a factor of 1, three pads give
    // the stacking factor squared. The test for 0 keeps the unsigned subtraction from wrapping
    // round.
    const float stacked =
        std::pow(gameplay::SpeedBoostController::StackedBoostFactor, static_cast<float>(pads > 0 ? pads - 1 : 0));
    // The speed comes from default-built ball settings, so changing that default also moves the
    // limit that `CheckPads` sets.
    return seconds * gameplay::BallSettings{}.ballMoveSpeed * gameplay::SpeedBoostController::FirstBoostFactor *
           stacked;
}

/// Where along the main road each pad lies, with its seconds; a side road's pads count from its branch.
std::vector<std::pair<float, const ThingRecord*>> PadsAlongMainRoad(const LevelFile& level) {
    // The pointers lead into the level's own lists, so the result holds only while those lists
    // live and stay unchanged.
    std::vector<std::pair<float, const ThingRecord*>> pads;
    const auto add = [&](const std::vector<ThingRecord>& things, float start) {
        for (const ThingRecord& thing : things)
            if (thing.kind == "speed_pad") pads.emplace_back(start + thing.at, &thing);
    };
    add(level.things, 0);
    // A pad 20 m into a side road that branches off at 50 m counts as 70 m.
    for (const SideRoadRecord& side : level.sideRoads) add(side.things, side.from);
    for (const RailRecord& rail : level.rails) add(rail.things, rail.from);
    return pads;
}

/// The first segment that turns further than allowed from +z, or -1.
int FirstSteepSegment(const std::vector<engine::Vec3>& road) {
    for (std::size_t i = 1; i < road.size(); ++i) {
        const engine::Vec3 step = road[i] - road[i - 1];
        const float heading = std::atan2(std::abs(step.x), step.z) * 180 / engine::Pi;
        // A step of (3, 0, 4) heads 36.9 degrees off +z and passes the limit of 40; (4, 0, 4)
        // heads 45 and fails. Height plays no part. Two equal points give a heading of 0, so only
        // the test of z catches them.
        if (step.z <= 0 || heading > LevelFile::MostHeadingDegrees) return static_cast<int>(i);
    }
    // A road of fewer than two points ends here too; `LevelFile::Fields` rejects it with a check
    // of its own.
    return -1;
}

}  // namespace

std::optional<ObstacleType> ObstacleKindNamed(std::string_view kind) {
    for (const ObstacleKind& named : ObstacleKinds())
        if (named.name == kind) return named.type;
    return std::nullopt;
}

// The chain runs from left to right, so each condition sees the value read just before it. Keep a
// check behind the read of its field. The limits hold for every kind, even where the kind has no
// use for the field.
void ThingRecord::Fields(engine::JsonFields& field) {
    field.Required("kind", kind)
        .Check("kind", IsKnownKind(kind), "is not a kind of thing (see docs/levels.md)")
        .Required("at", at)
        .Check("at", at >= 0, "must not be negative")("side", side)("amount", amount)
        .Check("amount", amount >= 1 && amount <= 10, "must be from 1 to 10")("number", number)
        .Check("number", number >= 1, "must be at least 1")("damage", damage)
        .Check("damage", damage >= 1, "must be at least 1")("crawls", crawls)("seconds", seconds)
        .Check("seconds", seconds > 0 && seconds <= 10, "must be above 0 and at most 10");
}

void RailRecord::Fields(engine::JsonFields& field) {
    field.Required("from", from)
        .Check("from", from >= 0, "must not be negative")
        .Required("to", to)
        .Check("to", to >= from + MinimumLength,
               fmt::format("must lie at least {} metres after \"from\"", MinimumLength))("side", side)("height", height)
        .Check("height", height >= 0.5f && height <= 3, "must be from 0.5 to 3")("width", width)
        .Check("width", width >= 1 && width <= 3, "must be from 1 to 3")("things", things);
    // These checks wait for the chain above because they need the final `from`, `to` and `width`.
    for (std::size_t i = 0; i < things.size(); ++i) {
        field.Check("things", things[i].kind == "gem", fmt::format("[{}] must be a gem: only gems ride the rails", i));
        // On a track from 100 to 130 a gem may lie at 8 to 22: the first and last 8 m are ramps.
        field.Check("things", things[i].at >= RampLength && things[i].at <= to - from - RampLength,
                    fmt::format("[{}].at must lie on the track's level top, off its ramps", i));
        field.Check("things", std::abs(things[i].side) <= width / 2, fmt::format("[{}].side lies off the track", i));
    }
}

float PolylineLength(const std::vector<engine::Vec3>& points) {
    float length = 0;
    // Starting at 1 gives each segment its two ends; an empty list or a single point has length 0.
    for (std::size_t i = 1; i < points.size(); ++i) length += glm::length(points[i] - points[i - 1]);
    return length;
}

void LevelFile::Fields(engine::JsonFields& field) {
    field.Required("name", name)("theme", theme)("start_number", startNumber)
        .Check("start_number", startNumber >= 1,
               "must be at least 1")("min_player_level", minPlayerLevel)("max_player_level", maxPlayerLevel);
    // Swapping 0 for the default before comparing lets a file leave either bound open: 0 and 0
    // compare as 10 and 100 and pass, while 0 and 8 compare as 10 and 8 and fail.
    const float lo = minPlayerLevel == 0 ? DefaultMinLevel : minPlayerLevel;
    const float hi = maxPlayerLevel == 0 ? DefaultMaxLevel : maxPlayerLevel;
    field.Check("max_player_level", lo < hi, "must be above min_player_level (0 stands for 10 and 100)")("width", width)
        .Check("width", width >= 4 && width <= 20, "must be from 4 to 20")
        .Required("road", road)
        .Check("road", road.size() >= 2, "needs at least two points");
    const int steep = FirstSteepSegment(road);
    field.Check("road", steep < 0,
                fmt::format("point {} turns more than {} degrees away from +z", steep, MostHeadingDegrees));
    // The control points measure slightly less than the smooth road, so a position that passes
    // against this length also lies on the road that is built.
    const float length = PolylineLength(road);
    field("things", things)("side_roads", sideRoads);
    for (std::size_t i = 0; i < things.size(); ++i) {
        field.Check("things", things[i].at <= length, fmt::format("[{}].at lies beyond the road's end", i));
        field.Check("things", std::abs(things[i].side) <= width / 2, fmt::format("[{}].side lies off the road", i));
    }
    // Testing `to` is enough here, since `SideRoadRecord` already demands that `from` lies before
    // it.
    for (std::size_t i = 0; i < sideRoads.size(); ++i)
        field.Check("side_roads", sideRoads[i].to <= length, fmt::format("[{}].to lies beyond the road's end", i));
    field("rails", rails);
    // Both checks read `things`, `sideRoads` or `rails`, so they must follow the reads of all
    // three.
    CheckRails(field, length);
    CheckPads(field, length);
}

void LevelFile::CheckRails(engine::JsonFields& field, float length) const {
    for (std::size_t i = 0; i < rails.size(); ++i) {
        const RailRecord& rail = rails[i];
        // On a road of 200 m the last rail must end by 185 m.
        field.Check("rails", rail.to <= length - RailRecord::EndMargin,
                    fmt::format("[{}].to must end at least {} metres before the road's end", i, RailRecord::EndMargin));
        // The guard rails stand at the road's edges, so the track must leave room beside it for a ball that drops.
        field.Check("rails", std::abs(rail.side) + rail.width / 2 <= width / 2 - 1,
                    fmt::format("[{}] must keep a metre of road between the track and the edge", i));
        // Touching ends count as an overlap: a rail that ends at 60 m clashes with a side road
        // that starts at 60 m.
        for (std::size_t j = 0; j < sideRoads.size(); ++j)
            field.Check(
                "rails", rail.to < sideRoads[j].from || rail.from > sideRoads[j].to,
                fmt::format("[{}] must not overlap side_roads[{}]: the ball takes no branch on the rails", i, j));
        // Looking only at earlier rails compares each pair once and never a rail with itself; the
        // message names the later rail first.
        for (std::size_t j = 0; j < i; ++j)
            field.Check("rails", rail.from > rails[j].to || rail.to < rails[j].from,
                        fmt::format("[{}] must not overlap rails[{}]", i, j));
    }
}

void LevelFile::CheckPads(engine::JsonFields& field, float length) const {
    // A boost's end sets the run speed again, which would undo the bonus stage's own speed.
    const auto pads = PadsAlongMainRoad(*this);
    for (const auto& [at, pad] : pads) {
        // Each pad is judged by the worst case, with every other pad in the level stacked on it
        // however far away it stands. Adding a pad anywhere can therefore make one near the end
        // fail.
        const float reach = BoostedMetres(pad->seconds, pads.size());
        field.Check(
            "things", at + reach <= length,
            fmt::format("has a speed pad at {} m whose boost lasts into the bonus stage: it must stand at least "
                        "{:.0f} m before the road's end",
                        at, reach));
    }
}

LevelFile ReadLevelFile(const engine::Path& path) {
    return engine::ReadHandWrittenJson<LevelFile>(path);
}

Theme ReadTheme(std::string_view name) {
    return engine::ReadHandWrittenJson<Theme>(engine::AssetPath(fmt::format("themes/{}.json", name)));
}

}  // namespace content
