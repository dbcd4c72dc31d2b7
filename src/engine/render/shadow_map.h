#pragma once

#include "engine/core/math.h"
#include "engine/render/gl.h"

namespace engine {

/// Depth as the sun sees a square around a focus point, for soft shadows on what receives them.
class ShadowMap {
public:
    /// 512 texels over the 40 m that the sun's view covers make 8 cm a texel, about what the soft edge's taps blur
    /// anyway. A map of 1024 held 1.5 MiB more and made the sun's pass slower, for edges a few centimetres sharper.
    explicit ShadowMap(int size = 512);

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
