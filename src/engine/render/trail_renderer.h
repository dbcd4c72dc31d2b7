#pragma once

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// A ribbon along the path its object took in the last `time` seconds of game time, turned to face the camera.
/// Along it, 0 is the object's end and 1 the oldest point.
class TrailRenderer : public Component {
public:
    struct Point {
        Vec3 position;
        double birth;  ///< Game seconds.
    };

    float time = 0.5f;
    float widthMultiplier = 0.5f;  ///< Metres.
    Curve widthCurve;              ///< Times the multiplier along the ribbon; 1 without keys.
    Gradient colorGradient;        ///< Along the ribbon; white without keys.
    float minVertexDistance = 0.1f;
    bool isEmitting = true;
    /// Null draws unlit and blended with the gradient's colours.
    std::shared_ptr<Material> material;

    void Clear();
    /// The points it left behind, at least `minVertexDistance` apart, oldest first. The ribbon runs on from the last
    /// to the object.
    std::span<const Point> Points() const { return _points; }
    /// Points of the ribbon, the object's end included.
    std::size_t RibbonPointCount() const;
    float WidthAt(float along) const;
    Color ColorAt(float along) const;
    /// Fills `mesh` with the ribbon as seen from `eye`. Empty with fewer than two points.
    void BuildRibbon(Vec3 eye, Mesh& mesh) const;

    static std::span<TrailRenderer* const> All();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    std::vector<Point> _points;
    Point _head{};
};

}  // namespace engine
