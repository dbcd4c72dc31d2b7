#include "content/track/rails.h"

#include "content/balls/looks.h"
#include "content/track/track_parts.h"
#include "engine/physics/collider.h"
#include "engine/spline/spline_positioner.h"
#include "gameplay/rails/railway.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::GameObject;
using engine::Vec3;
using namespace track;

constexpr float PieceMetres = 2;      ///< Length of one straight piece of track, floor or guard.
constexpr float PieceOverlap = 0.1f;  ///< Metres each piece reaches into the next, so that no seam catches the ball.
constexpr float TrackThickness = 0.3f;
constexpr float FloorThickness = 0.5f;
/// Metres of floor before the enter zone: a crash there throws the ball back at up to 25 m/s for 0.3 s, and the
/// road itself holds nothing up, so the floor reaches past the farthest throw of the largest ball.
constexpr float FloorBefore = 14;
constexpr float FloorAfter = 3;  ///< Metres of floor after the exit zone.
constexpr float GuardHeight = 1.2f;
constexpr float GuardClearance = 4;  ///< Metres of guard above the track's top.
constexpr float GuardThickness = 1;  ///< Metres: thick, so that no hard drag carries the ball through in one step.
constexpr float PostEvery = 6;       ///< Metres between the track's posts.
constexpr float ZoneHeight = 8;      ///< Metres: the exit zone catches a ball on the track or on the road.
constexpr engine::Color SleeperColor = engine::Color::Hex(0x5B4B8A);

/// A point `across` metres right of the road's centre and `up` metres above it.
struct Frame {
    Vec3 position;
    Vec3 up;
};

Frame At(const engine::Spline& road, float metres, float across, float up) {
    const engine::SplineSample sample = road.Evaluate(road.PercentAtDistance(metres));
    return {sample.position + sample.right * across + sample.up * up, sample.up};
}

/// A straight piece between two points, its local z along the piece and its top at the line through them.
GameObject& Piece(GameObject& parent, std::string name, Frame from, Frame to) {
    const Vec3 along = to.position - from.position;
    GameObject& piece = parent.AddChild(std::move(name), (from.position + to.position) / 2.0f);
    piece.SetRotation(engine::LookRotation(engine::Normalized(along), engine::Normalized(from.up + to.up)));
    return piece;
}

void AddSolid(GameObject& piece, Vec3 size, float centreHeight) {
    auto& solid = piece.Add<engine::BoxCollider>();
    solid.size = size;
    solid.center = {0, centreHeight, 0};
}

gameplay::RailwayZone& AddZone(GameObject& parent, engine::Spline& road, float metres, float roadWidth, bool enter) {
    GameObject& object = parent.AddChild(enter ? "Rails enter" : "Rails exit");
    auto& positioner = object.Add<engine::SplinePositioner>();
    positioner.spline = road;
    positioner.placement = engine::SplinePlacement::Distance;
    positioner.SetDistance(metres);
    auto& trigger = object.Add<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {roadWidth + 2, ZoneHeight, 1};
    trigger.center = {0, ZoneHeight / 2 - 1, 0};
    auto& detector = object.Add<gameplay::PlayerDetector>();
    detector.positioner = positioner;
    auto& zone = object.Add<gameplay::RailwayZone>();
    zone.isEnter = enter;
    zone.playerDetector = detector;
    return zone;
}

int PieceCount(float metres) {
    return std::max(1, static_cast<int>(std::ceil(metres / PieceMetres)));
}

void BuildTrack(GameObject& parent, engine::Spline& road, const RailSpan& span) {
    static const auto sleeper = GlossyMaterial("Rail sleeper", SleeperColor);
    const auto& steel = SteelMaterial();
    const int count = PieceCount(span.to - span.from);
    const float step = (span.to - span.from) / count;
    for (int i = 0; i < count; ++i) {
        const float a = span.from + i * step;
        const float b = a + step;
        const Frame from = At(road, a, span.side, RailHeightAt(span, a));
        const Frame to = At(road, b, span.side, RailHeightAt(span, b));
        GameObject& piece = Piece(parent, "track", from, to);
        const float length = glm::length(to.position - from.position) + PieceOverlap;
        // Solid down into the road, so that no ball gets under the track and is caught where it comes down.
        const float solidDepth = TrackThickness + std::max(RailHeightAt(span, a), RailHeightAt(span, b));
        AddSolid(piece, {span.width, solidDepth, length}, -solidDepth / 2);
        Part(piece, "bed", Box(), sleeper, {0, -TrackThickness / 2, 0}, {span.width * 0.8f, TrackThickness, length});
        auto& railway = piece.Add<gameplay::Railway>();
        railway.length = length;
        railway.leftRail = Part(piece, "rail", Box(), steel, {-(span.width / 2 - 0.08f), 0, 0}, {0.16f, 0.18f, length});
        railway.rightRail = Part(piece, "rail", Box(), steel, {span.width / 2 - 0.08f, 0, 0}, {0.16f, 0.18f, length});
    }
    for (float at = span.from + span.ramp; at <= span.to - span.ramp; at += PostEvery) {
        const Frame top = At(road, at, span.side, RailHeightAt(span, at) - TrackThickness);
        const float height = RailHeightAt(span, at) - TrackThickness;
        Part(parent, "post", Cylinder(), steel, top.position - top.up * (height / 2), {0.3f, height, 0.3f});
    }
}

/// The floor under the whole road and the guard rails at its edges, from a little before the track to after it.
void BuildFloor(GameObject& parent, engine::Spline& road, const RailSpan& span, float roadWidth) {
    const auto& steel = SteelMaterial();
    const float begin = std::max(0.0f, span.from - FloorBefore);
    const float end = std::min(static_cast<float>(road.Length()), span.to + FloorAfter);
    const int count = PieceCount(end - begin);
    const float step = (end - begin) / count;
    for (int i = 0; i < count; ++i) {
        const float a = begin + i * step;
        const float b = a + step;
        GameObject& floor = Piece(parent, "floor", At(road, a, 0, 0), At(road, b, 0, 0));
        const float length = glm::length(At(road, b, 0, 0).position - At(road, a, 0, 0).position) + PieceOverlap;
        AddSolid(floor, {roadWidth, FloorThickness, length}, -FloorThickness / 2);
        for (const float x : {-1.0f, 1.0f}) {
            const float across = x * (roadWidth / 2 + GuardThickness / 2);
            GameObject& guard = Piece(parent, "guard", At(road, a, across, 0), At(road, b, across, 0));
            // The solid reaches well above the track, so that no drag throws a ball over the low rail.
            const float guardSolid = span.height + GuardClearance;
            AddSolid(guard, {GuardThickness, guardSolid, length}, guardSolid / 2);
            Part(guard, "guard rail", Box(), steel, {-x * (GuardThickness / 2 - 0.07f), GuardHeight - 0.1f, 0},
                 {0.14f, 0.14f, length});
        }
    }
}

}  // namespace

float RailHeightAt(const RailSpan& span, float metres) {
    const float fromStart = metres - span.from;
    const float toEnd = span.to - metres;
    const float share = std::clamp(std::min(fromStart, toEnd) / span.ramp, 0.0f, 1.0f);
    // Eased, so that the ball meets no kink at the foot or the top of a ramp.
    return span.height * share * share * (3 - 2 * share);
}

RailZones BuildRails(GameObject& root, engine::Spline& road, const RailSpan& span, float roadWidth) {
    BuildTrack(root, road, span);
    BuildFloor(root, road, span, roadWidth);
    return {AddZone(root, road, span.from, roadWidth, true), AddZone(root, road, span.to, roadWidth, false)};
}

}  // namespace content
