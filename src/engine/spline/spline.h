#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

/// A control point, in the spline's local space.
struct SplinePoint {
    Vec3 position{0};
    /// Bezier handles, as offsets from the point; the other kinds ignore them.
    Vec3 tangentIn{0};
    Vec3 tangentOut{0};
    Vec3 up = AxisY;  ///< Blended along the curve, then made square to it.
    float size = 1;   ///< Scales what is laid along the curve, as a road's width.
};

enum class SplineType {
    CatmullRom,  ///< Through every point.
    Bezier,      ///< Through every point, bent by the handles.
    Linear,
};

/// A place on a spline, in world space. The axes are square to each other and of unit length.
struct SplineSample {
    Vec3 position{0};
    Vec3 forward = AxisZ;
    Vec3 up = AxisY;
    Vec3 right = AxisX;
    float size = 1;
    double percent = 0;

    Quat Rotation() const { return LookRotation(forward, up); }
};

/// A smooth path through control points. A percent is a share of its length: 0.5 is halfway along in metres, so
/// lengths and travel are exact fractions of the whole. Metres are measured in world space; the spline notices when
/// its object moves or scales.
class Spline : public Component {
public:
    SplineType Type() const { return _type; }
    void SetType(SplineType type);
    bool IsClosed() const { return _isClosed; }
    void SetClosed(bool isClosed);
    std::span<const SplinePoint> Points() const { return _points; }
    void SetPoints(std::vector<SplinePoint> points);
    void SetPoint(std::size_t index, const SplinePoint& point);

    /// Percents outside [0, 1] are clamped, or wrapped on a closed spline.
    SplineSample Evaluate(double percent) const;
    Vec3 EvaluatePosition(double percent) const { return Evaluate(percent).position; }

    /// Metres.
    double Length() const;
    /// Metres between two percents, whichever comes first.
    double Length(double fromPercent, double toPercent) const;
    double PercentAtDistance(double metres) const;
    /// The percent `metres` further on, or back for a negative distance; clamped, or wrapped on a closed spline.
    double Travel(double fromPercent, double metres) const;
    /// The percent of the nearest place to a world point, searched between two percents.
    double Project(Vec3 worldPoint, double fromPercent = 0, double toPercent = 1) const;
    /// Changes whenever the shape does, points or pose.
    std::uint32_t Version() const;

private:
    struct Sample {
        double parameter;  ///< Segment index plus the place within it.
        double distance;   ///< Metres from the start.
        Vec3 position;     ///< World space.
    };

    void Invalidate();
    const std::vector<Sample>& Table() const;
    std::size_t SegmentCount() const;
    double Wrap(double percent) const;
    /// Local position and slope at a parameter.
    std::pair<Vec3, Vec3> Curve(double parameter) const;
    double ParameterAt(double metres) const;

    std::vector<SplinePoint> _points;
    SplineType _type = SplineType::CatmullRom;
    bool _isClosed = false;
    std::uint32_t _version = 0;
    mutable std::vector<Sample> _table;
    mutable std::uint32_t _tableVersion = ~0u;
    mutable std::uint32_t _tablePose = 0;
};

/// Puts an object at a place on a spline, moved `offset` metres along the place's right (x) and up (y), and turned
/// along the spline and then by `rotationOffset` (Euler degrees), when `applyRotation` is set.
void PlaceAt(GameObject& object, const SplineSample& sample, Vec2 offset, bool applyRotation, Vec3 rotationOffset);

}  // namespace engine
