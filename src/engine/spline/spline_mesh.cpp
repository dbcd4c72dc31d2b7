/*
 * Sweeps flat outlines along a spline into one mesh. Rebuild samples rings at even distances,
 * drops those a straight face would pass through anyway, and gives the rest to Extrude once for
 * each channel. Extrude appends vertices to the mesh at once but gathers triangles in a list for
 * each submesh, and Rebuild joins these after the last channel, so that channels which share a
 * submesh form one run of indices. Positions and normals are stored relative to the pose the
 * object has during the build.
 */
#include "engine/spline/spline_mesh.h"

#include "engine/scene/game_object.h"

#include <cmath>

namespace engine {
namespace {

/// Metres that the coloured edges stand above the road's top.
constexpr float EdgeRise = 0.02f;

// Uses the outline's own u values only if there is one for each point, plus one for the repeated
// first point of a closed outline. Otherwise u follows the length: points at 0, 1 and 4 metres get
// 0, 0.25 and 1. An empty outline would make count - 1 wrap; Extrude turns away fewer than two
// points first.
std::vector<float> SpreadU(const CrossSection& section) {
    if (section.u.size() == section.points.size() + (section.isClosed ? 1 : 0)) return section.u;
    std::vector<float> u{0};
    const std::size_t count = section.points.size();
    const std::size_t segments = section.isClosed ? count : count - 1;
    for (std::size_t i = 0; i < segments; ++i)
        u.push_back(u.back() + glm::distance(section.points[i], section.points[(i + 1) % count]));
    // The divisor is the last entry, which is itself divided last, so it stays whole for the
    // others.
    for (float& each : u) each = u.back() > 0 ? each / u.back() : 0;
    return u;
}

// The unit normal on the left of the way from one point to the other: (0, 0) to (2, 0) gives (0,
// 1). Equal points have no direction and get (0, 1) instead of a division by zero.
Vec2 FaceNormal(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float length = glm::length(along);
    return length > 0 ? Vec2(-along.y, along.x) / length : Vec2(0, 1);
}

/// How far a left-out ring's centre may lie from where its neighbours' faces pass, in metres: under a pixel wherever
/// the camera is.
constexpr float StraightTolerance = 5e-4f;
/// How far its axes and size may differ from theirs: as much again four metres out from the centre.
constexpr float AxisTolerance = 1.25e-4f;
/// The most rings one face may span, so that the check stays short on a long straight.
constexpr std::size_t MostSpanned = 64;

}  // namespace

// Stretches a face from the last kept ring as far as it still fits the rings it skips. When it
// fails at one ring, the ring before is kept, as the face up to there did fit. With rings 0 to 4
// and a bend at 2, the face from 0 to 3 fails, so 0, 2 and 4 remain.
std::vector<SplineMesh::Ring> SplineMesh::WithoutStraightRuns(const std::vector<Ring>& rings) {
    if (rings.size() < 3) return rings;
    // Whether `ring` lies where the faces from `from` to `to` pass, with the same axes and size.
    const auto liesBetween = [](const Ring& from, const Ring& to, const Ring& ring) {
        // Metres must rise from ring to ring or this divides by zero; Rebuild makes three or more
        // rings only over a real length.
        const auto t = static_cast<float>((ring.metres - from.metres) / (to.metres - from.metres));
        const SplineSample& a = from.sample;
        const SplineSample& b = to.sample;
        const SplineSample& at = ring.sample;
        return glm::distance(glm::mix(a.position, b.position, t), at.position) <= StraightTolerance &&
               glm::distance(glm::mix(a.right, b.right, t), at.right) <= AxisTolerance &&
               glm::distance(glm::mix(a.up, b.up, t), at.up) <= AxisTolerance &&
               std::abs(Lerp(a.size, b.size, t) - at.size) <= AxisTolerance;
    };
    std::vector<Ring> kept{rings.front()};
    std::size_t from = 0;
    for (std::size_t to = 2; to < rings.size(); ++to) {
        bool isStraight = to - from <= MostSpanned;
        for (std::size_t between = from + 1; isStraight && between < to; ++between)
            isStraight = liesBetween(rings[from], rings[to], rings[between]);
        if (isStraight) continue;
        from = to - 1;
        kept.push_back(rings[from]);
    }
    kept.push_back(rings.back());
    return kept;
}

// With a width of 8 and an edge of 0.5, the top runs from -3.5 to 3.5 and the edges fill the half
// metre on either side.
std::vector<ExtrusionChannel> RoadChannels(float width, float thickness, float edgeWidth, float metresPerV) {
    const float half = width / 2;
    const CrossSection body{.points = {{-half, 0}, {-half, -thickness}, {half, -thickness}, {half, 0}}};
    return {
        {.section = CrossSection::Band(-half + edgeWidth, half - edgeWidth), .submesh = 0, .metresPerV = metresPerV},
        {.section = CrossSection::Band(-half, -half + edgeWidth, EdgeRise), .submesh = 1, .metresPerV = metresPerV},
        {.section = CrossSection::Band(half - edgeWidth, half, EdgeRise), .submesh = 1, .metresPerV = metresPerV},
        {.section = body, .submesh = 2, .metresPerV = metresPerV},
    };
}

const Mesh& SplineMesh::Rebuild() {
    engine::Mesh& mesh = *_mesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    mesh.submeshes.clear();
    IndexLists submeshes;
    if (spline && spline->Length() > 0) {
        // The two shares may come in either order and may lie outside 0 to 1.
        const double from = std::clamp(std::min(fromPercent, toPercent), 0.0, 1.0) * spline->Length();
        const double to = std::clamp(std::max(fromPercent, toPercent), 0.0, 1.0) * spline->Length();
        // Rounding up keeps the gaps no wider than the spacing: 10.2 metres at 0.5 give 21 gaps
        // and 22 rings. The floor of 0.01 guards against a zero spacing.
        const int gaps = std::max(1, static_cast<int>(std::ceil((to - from) / std::max(ringSpacing, 0.01f))));
        std::vector<Ring> rings;
        for (int i = 0; i <= gaps; ++i) {
            const double metres = Lerp(from, to, static_cast<double>(i) / gaps);
            rings.push_back({spline->Evaluate(spline->PercentAtDistance(metres)), metres});
        }
        rings = WithoutStraightRuns(rings);
        for (const ExtrusionChannel& channel : channels) Extrude(channel, rings, submeshes);
    }
    // A list that no channel filled still ends a submesh, so that the later ones keep their
    // numbers.
    for (const auto& triangles : submeshes) {
        mesh.indices.insert(mesh.indices.end(), triangles.begin(), triangles.end());
        mesh.EndSubmesh();
    }
    // A road's mesh is one of the largest a level holds, and it is built once.
    mesh.vertices.shrink_to_fit();
    mesh.indices.shrink_to_fit();
    mesh.MarkChanged();
    OnBuilt.Raise();
    return mesh;
}

void SplineMesh::Extrude(const ExtrusionChannel& channel, const std::vector<Ring>& rings, IndexLists& submeshes) {
    const CrossSection& section = channel.section;
    const std::size_t count = section.points.size();
    if (count < 2 || rings.size() < 2 || channel.submesh < 0) return;
    if (submeshes.size() <= static_cast<std::size_t>(channel.submesh))
        submeshes.resize(static_cast<std::size_t>(channel.submesh) + 1);
    auto& triangles = submeshes[static_cast<std::size_t>(channel.submesh)];
    const std::vector<float> u = SpreadU(section);
    const std::size_t segments = section.isClosed ? count : count - 1;
    const GameObject& object = Object();
    // The conjugate of a unit quaternion is its inverse, so this turns world normals into the
    // object's space.
    const Quat toLocal = glm::conjugate(object.Rotation());

    // A flat outline gets two vertices of its own for each face; a smooth one shares them, with blended normals.
    struct Corner {
        Vec2 point;
        Vec2 normal;
        float u;
    };
    std::vector<Corner> corners;
    for (std::size_t face = 0; face < segments; ++face) {
        const Vec2 a = section.points[face];
        const Vec2 b = section.points[(face + 1) % count];
        const Vec2 normal = FaceNormal(a, b);
        if (section.isSmooth) {
            // An open outline has no face before its first point, so the wrapped-round normal
            // computed here is then left out of the blend.
            const Vec2 before = FaceNormal(section.points[(face + count - 1) % count], a);
            const bool hasBefore = section.isClosed || face > 0;
            corners.push_back({a, glm::normalize(hasBefore ? normal + before : normal), u[face]});
        } else {
            corners.push_back({a, normal, u[face]});
            corners.push_back({b, normal, u[face + 1]});
        }
    }
    if (section.isSmooth) {
        // The seam of a closed tube is doubled, so that u runs from 0 to 1 around it.
        const Vec2 last = section.isClosed ? corners.front().normal
                                           : FaceNormal(section.points[count - 2], section.points[count - 1]);
        corners.push_back({section.isClosed ? section.points[0] : section.points[count - 1], last, u[segments]});
    }

    // Earlier channels have already put their vertices in the mesh, so this channel's indices
    // start after them.
    const auto base = static_cast<std::uint32_t>(_mesh->vertices.size());
    const auto perRing = static_cast<std::uint32_t>(corners.size());
    for (const auto& [ring, metres] : rings) {
        const float scale = channel.scalesWithSize ? ring.size : 1;
        // Measured from the spline's start, not from the first ring, so the pattern stays in place
        // when fromPercent changes.
        const float v = static_cast<float>(metres) / std::max(channel.metresPerV, 1e-4f);
        for (const Corner& corner : corners) {
            const Vec2 across = (channel.offset + corner.point) * scale;
            _mesh->vertices.push_back(
                {.position = object.InverseTransformPoint(ring.position + ring.right * across.x + ring.up * across.y),
                 .normal = toLocal * Normalized(ring.right * corner.normal.x + ring.up * corner.normal.y),
                 .uv = {corner.u, v}});
        }
    }
    // Flat corners come in pairs, one pair for each face, so a step of 2 avoids joining the end of
    // one face to the start of the next. A closed square has 8 flat corners or 5 smooth ones, and
    // four faces either way.
    const std::uint32_t step = section.isSmooth ? 1 : 2;
    for (std::uint32_t ring = 0; ring + 1 < rings.size(); ++ring)
        for (std::uint32_t corner = 0; corner + 1 < perRing; corner += step) {
            // The a and b corners bound the face, and 0 and 1 are this ring and the next. With
            // base 0, 8 corners a ring, ring 1 and corner 2, they are 10, 11, 18 and 19.
            const std::uint32_t a0 = base + ring * perRing + corner;
            const std::uint32_t b0 = a0 + 1;
            const std::uint32_t a1 = a0 + perRing;
            const std::uint32_t b1 = b0 + perRing;
            triangles.insert(triangles.end(), {a0, a1, b0, b0, a1, b1});
        }
}

}  // namespace engine
