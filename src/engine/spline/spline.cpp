/*
 * Turns control points into a curve that is addressed by share of its world-space length. Curve
 * works in local space on a parameter, the segment index plus the place within it; Table samples
 * it into world distances, and ParameterAt uses that table to turn metres back into a parameter.
 * Evaluate and Project build on these. Setters raise a version number, and the table is rebuilt on
 * the next use after that number or the object's pose has changed.
 */
#include "engine/spline/spline.h"

#include "engine/scene/game_object.h"

#include <algorithm>

namespace engine {
namespace {

/// Metres between the samples of the length table: fine enough that evaluation between them is exact to a millimetre.
constexpr double SampleSpacing = 0.25;
// The limits apply to each segment. A 1 m chord asks for 4 samples and gets 8, a 10 m chord gets
// 40, and a 300 m chord asks for 1200 and gets 1024.
constexpr int FewestSamples = 8;
constexpr int MostSamples = 1024;
constexpr int ProjectionRefinements = 30;

// Runs from p1 at t = 0 to p2 at t = 1; the outer points only shape the bend. The slope is the
// derivative by t, so at t = 0 it is half of p2 - p0 and is not of unit length.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t, Vec3& slope) {
    const Vec3 a = 2.0f * p1;
    const Vec3 b = p2 - p0;
    const Vec3 c = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vec3 d = -p0 + 3.0f * p1 - 3.0f * p2 + p3;
    slope = 0.5f * (b + 2.0f * c * t + 3.0f * d * t * t);
    return 0.5f * (a + b * t + c * t * t + d * t * t * t);
}

Vec3 Bezier(const Vec3& b0, const Vec3& b1, const Vec3& b2, const Vec3& b3, float t, Vec3& slope) {
    const float s = 1 - t;
    slope = 3 * s * s * (b1 - b0) + 6 * s * t * (b2 - b1) + 3 * t * t * (b3 - b2);
    return s * s * s * b0 + 3 * s * s * t * b1 + 3 * s * t * t * b2 + t * t * t * b3;
}

}  // namespace

void Spline::SetType(SplineType type) {
    _type = type;
    Invalidate();
}

void Spline::SetClosed(bool isClosed) {
    _isClosed = isClosed;
    Invalidate();
}

void Spline::SetPoints(std::vector<SplinePoint> points) {
    _points = std::move(points);
    Invalidate();
}

void Spline::SetPoint(std::size_t index, const SplinePoint& point) {
    // A bad index throws here, before the version changes, so the table stays valid.
    _points.at(index) = point;
    Invalidate();
}

void Spline::Invalidate() {
    ++_version;
}

std::uint32_t Spline::Version() const {
    // The multiplication spreads the count over the bits before the pose is mixed in. With a plain
    // exclusive or, versions 1 and 1 would give the same result as 0 and 0.
    return _version * 2654435761u ^ Object().PoseVersion();
}

std::size_t Spline::SegmentCount() const {
    // Four points make three segments when open and four when closed, the last one leading back to
    // the first point.
    if (_points.size() < 2) return 0;
    return _isClosed ? _points.size() : _points.size() - 1;
}

std::pair<Vec3, Vec3> Spline::Curve(double parameter) const {
    const std::size_t segments = SegmentCount();
    if (segments == 0) return {_points.empty() ? Vec3(0) : _points.front().position, AxisZ};
    // The last segment also takes the end of the range: with three segments, 2.25 gives segment 2
    // and t 0.25, and 3.0 gives segment 2 and t 1.
    const std::size_t index = std::min(static_cast<std::size_t>(std::max(parameter, 0.0)), segments - 1);
    const auto t = static_cast<float>(std::clamp(parameter - static_cast<double>(index), 0.0, 1.0));
    const std::size_t count = _points.size();
    const auto at = [&](std::ptrdiff_t i) -> const SplinePoint& {
        // Wraps negative indices too, so with four points -1 means point 3, the neighbour before
        // the start of a closed spline.
        return _points[static_cast<std::size_t>((i % static_cast<std::ptrdiff_t>(count) + count) % count)];
    };
    const auto i = static_cast<std::ptrdiff_t>(index);
    const Vec3 p1 = at(i).position;
    const Vec3 p2 = at(i + 1).position;
    Vec3 slope;
    switch (_type) {
    case SplineType::Linear: return {Lerp(p1, p2, t), p2 - p1};
    case SplineType::Bezier: {
        const Vec3 position = Bezier(p1, p1 + at(i).tangentOut, p2 + at(i + 1).tangentIn, p2, t, slope);
        return {position, slope};
    }
    case SplineType::CatmullRom: {
        // An open end is continued straight, so that the curve leaves its last point along the last chord.
        const Vec3 p0 = _isClosed || i > 0 ? at(i - 1).position : 2.0f * p1 - p2;
        const Vec3 p3 = _isClosed || index + 2 < count ? at(i + 2).position : 2.0f * p2 - p1;
        const Vec3 position = CatmullRom(p0, p1, p2, p3, t, slope);
        return {position, slope};
    }
    }
    return {p1, p2 - p1};
}

const std::vector<Spline::Sample>& Spline::Table() const {
    const std::uint32_t pose = Object().PoseVersion();
    if (_tableVersion == _version && _tablePose == pose) return _table;
    _tableVersion = _version;
    _tablePose = pose;
    _table.clear();
    const GameObject& object = Object();
    const std::size_t segments = SegmentCount();
    double distance = 0;
    Vec3 previous = object.TransformPoint(Curve(0).first);
    // This row is written even when there are no segments, so callers can take the front and back
    // of the table without a check.
    _table.push_back({0, 0, previous});
    for (std::size_t segment = 0; segment < segments; ++segment) {
        const double chord = glm::distance(object.TransformPoint(Curve(static_cast<double>(segment)).first),
                                           object.TransformPoint(Curve(static_cast<double>(segment) + 1).first));
        const int count = std::clamp(static_cast<int>(std::ceil(chord / SampleSpacing)), FewestSamples, MostSamples);
        for (int step = 1; step <= count; ++step) {
            const double parameter = static_cast<double>(segment) + static_cast<double>(step) / count;
            const Vec3 position = object.TransformPoint(Curve(parameter).first);
            distance += glm::distance(previous, position);
            _table.push_back({parameter, distance, position});
            previous = position;
        }
    }
    return _table;
}

double Spline::Length() const {
    return Table().back().distance;
}

double Spline::Length(double fromPercent, double toPercent) const {
    return std::abs(Wrap(toPercent) - Wrap(fromPercent)) * Length();
}

double Spline::Wrap(double percent) const {
    if (!_isClosed) return std::clamp(percent, 0.0, 1.0);
    const double wrapped = percent - std::floor(percent);
    // On a closed spline 1.25 becomes 0.25 and -0.25 becomes 0.75, but 1 stays 1. Otherwise the
    // range 0 to 1, the default of Project, would shrink to nothing.
    return percent > 0 && wrapped == 0 ? 1 : wrapped;
}

double Spline::PercentAtDistance(double metres) const {
    const double length = Length();
    return length > 0 ? Wrap(metres / length) : 0;
}

double Spline::Travel(double fromPercent, double metres) const {
    const double length = Length();
    // On a closed spline of 100 m, 30 m on from 0.9 gives 1.2 and so 0.2; an open one stops at 1.
    // Zero metres just brings the percent into range.
    return length > 0 ? Wrap(Wrap(fromPercent) + metres / length) : Wrap(fromPercent);
}

double Spline::ParameterAt(double metres) const {
    const auto& table = Table();
    // Finds the first sample beyond the distance, so the one before it is at or short of it.
    // Negative distances give the start, and the full length or more gives the end.
    const auto after = std::ranges::upper_bound(table, metres, {}, &Sample::distance);
    if (after == table.begin()) return table.front().parameter;
    if (after == table.end()) return table.back().parameter;
    const Sample& low = *(after - 1);
    const Sample& high = *after;
    const double span = high.distance - low.distance;
    if (span <= 0) return low.parameter;
    double parameter = Lerp(low.parameter, high.parameter, (metres - low.distance) / span);
    // The speed along the curve changes between samples; one Newton step takes the error to well under a millimetre.
    const glm::mat3 axes(Object().WorldMatrix());
    const auto [local, slope] = Curve(parameter);
    const double reached = low.distance + glm::distance(low.position, Object().TransformPoint(local));
    const double speed = glm::length(axes * slope);
    // The speed is in metres per unit of parameter. If 10.125 m is wanted, the guess 1.05 reaches
    // 10.12 m and the speed is 2.5, the guess moves by 0.002 to 1.052. The clamp keeps the step
    // between the two samples.
    if (speed > 0) parameter = std::clamp(parameter + (metres - reached) / speed, low.parameter, high.parameter);
    return parameter;
}

SplineSample Spline::Evaluate(double percent) const {
    SplineSample sample;
    sample.percent = Wrap(percent);
    const GameObject& object = Object();
    if (_points.empty()) {
        sample.position = object.Position();
        return sample;
    }
    const double parameter = ParameterAt(sample.percent * Length());
    const auto [local, slope] = Curve(parameter);
    const glm::mat3 axes(object.WorldMatrix());
    sample.position = object.TransformPoint(local);

    const std::size_t segments = SegmentCount();
    // Picks the segment just as Curve does, so that size and up are blended at the same place as
    // the position.
    const std::size_t index = segments == 0 ? 0 : std::min(static_cast<std::size_t>(parameter), segments - 1);
    const SplinePoint& from = _points[index];
    const SplinePoint& to = _points[segments == 0 ? 0 : (index + 1) % _points.size()];
    const auto t = static_cast<float>(std::clamp(parameter - static_cast<double>(index), 0.0, 1.0));
    sample.size = Lerp(from.size, to.size, t);

    Vec3 forward = Normalized(axes * slope);
    // The slope can vanish, as at the end of a Bezier segment whose handle is zero. The chord to
    // the next point then gives the direction, and the object's own forward does when the points
    // coincide too.
    if (forward == Vec3(0)) forward = Normalized(axes * (to.position - from.position));
    if (forward == Vec3(0)) forward = object.Forward();
    const Quat rotation = LookRotation(forward, Normalized(axes * Lerp(from.up, to.up, t)));
    sample.forward = rotation * AxisZ;
    sample.up = rotation * AxisY;
    sample.right = rotation * AxisX;
    return sample;
}

double Spline::Project(Vec3 worldPoint, double fromPercent, double toPercent) const {
    const auto& table = Table();
    const double length = Length();
    if (length <= 0) return 0;
    const double low = std::min(Wrap(fromPercent), Wrap(toPercent)) * length;
    const double high = std::max(Wrap(fromPercent), Wrap(toPercent)) * length;

    // The nearest sample of the table, then a narrowing search between its neighbours.
    const auto isInRange = [&](const Sample& sample) { return sample.distance >= low && sample.distance <= high; };
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!isInRange(table[i])) continue;
        if (const float distance = glm::distance(worldPoint, table[i].position); distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    double left = best > 0 ? table[best - 1].distance : 0;
    double right = best + 1 < table.size() ? table[best + 1].distance : length;
    if (bestDistance == std::numeric_limits<float>::infinity()) left = right = low;  // No sample between the two.
    // The neighbours of the best sample may lie outside the requested range, so the bracket is cut
    // back to it.
    left = std::clamp(left, low, high);
    right = std::clamp(right, low, high);
    // Each round drops the third beyond the worse probe, which assumes a single nearest place in
    // the bracket. Thirty rounds shrink half a metre to about 3 micrometres, at the cost of two
    // full evaluations each.
    for (int i = 0; i < ProjectionRefinements; ++i) {
        const double third = (right - left) / 3;
        const float nearer = glm::distance(worldPoint, EvaluatePosition((left + third) / length));
        const float farther = glm::distance(worldPoint, EvaluatePosition((right - third) / length));
        if (nearer < farther)
            right -= third;
        else
            left += third;
    }
    return Wrap((left + right) / 2 / length);
}

// The offset follows the sample's axes even when the object's rotation is left alone. The rotation
// offset is multiplied on the right, so it turns about the axes of the spline's frame.
void PlaceAt(GameObject& object, const SplineSample& sample, Vec2 offset, bool applyRotation, Vec3 rotationOffset) {
    object.SetPosition(sample.position + sample.right * offset.x + sample.up * offset.y);
    if (applyRotation) object.SetRotation(sample.Rotation() * Euler(rotationOffset));
}

}  // namespace engine
