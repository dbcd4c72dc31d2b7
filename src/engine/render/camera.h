#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/ray.h"
#include "engine/render/render_target.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <span>

namespace engine {

enum class ClearFlags { Sky, SolidColor, DepthOnly, Nothing };

/// Draws the objects of its layers as seen from its object, which looks along its forward axis. Screen points are
/// pixels of its target from the bottom left, with z the distance in metres along the view.
class Camera : public Component {
public:
    bool isOrthographic = false;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half the view's height, in metres.
    float nearClip = 0.3f;
    float farClip = 1000;
    /// Lower draws first; the cameras that draw later draw over it.
    float depth = 0;
    std::uint32_t cullingMask = ~0u;  ///< Bit n lets objects of layer n be drawn.
    ClearFlags clearFlags = ClearFlags::Sky;
    Color backgroundColor = Color::Hex(0x30304A);
    /// Null draws on the screen.
    std::shared_ptr<RenderTarget> targetTexture;
    /// The camera that `Main` finds first.
    bool isMain = false;

    /// The enabled main camera; else the enabled screen camera of lowest depth; else null.
    static Camera* Main();
    /// Enabled cameras in order of depth.
    static std::span<Camera* const> All();

    /// Pixels of its target.
    Vec2 PixelSize() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// `screen.z` is the distance along the view.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Like the screen versions, with x and y from 0 to 1.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
