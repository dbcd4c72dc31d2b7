#pragma once

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace engine {

/// Depth as the sun sees a square around a focus point, for soft shadows on what receives them.
class ShadowMap {
public:
    explicit ShadowMap(int size = 1024);

    /// Aims the sun's view at `focus`, covering `distance` metres across, and binds the map for drawing depth.
    void Begin(Vec3 focus, Vec3 sunDirection, float distance);
    /// From world space to the map's [0, 1] coordinates and depth.
    const Mat4& WorldToMap() const { return _worldToMap; }
    const Mat4& LightViewProjection() const { return _lightViewProjection; }
    float TexelSize() const { return 1.0f / static_cast<float>(_size); }
    void Bind(int unit) const;

private:
    int _size;
    TextureName _depth;
    FramebufferName _framebuffer;
    Mat4 _lightViewProjection{1};
    Mat4 _worldToMap{1};
};

}  // namespace engine
