#pragma once

#include "engine/render/gl.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

#include <memory>

namespace engine {

/// Somewhere to draw other than the window: colour and depth, multisampled when `samples` > 1, resolved into
/// `ColorTexture` for sampling or reading back.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples = 4);
    /// A single-sampled target that draws with the depth buffer of `depthOf`, which must outlive it and be resized
    /// before it: for a pass that follows the one drawn into `depthOf` and has no more use for that pass's depths.
    RenderTarget(const RenderTarget& depthOf, int width, int height);

    /// Binds it for drawing and sets the viewport to the whole of it.
    void Bind() const;
    /// Copies the multisampled pixels into the texture. Nothing to do for a single-sampled target.
    void Resolve() const;
    /// The resolved pixels.
    Image Read() const;
    void Resize(int width, int height);

    const std::shared_ptr<Texture>& ColorTexture() const { return _color; }
    GLuint ResolvedFramebuffer() const { return _resolved.Get(); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    int Samples() const { return _samples; }

private:
    void Create();

    int _width;
    int _height;
    int _samples;
    std::shared_ptr<Texture> _color;
    FramebufferName _resolved;  ///< Draws into `_color`.
    RenderbufferName _depth;    ///< Of the framebuffer that is drawn into; none when it borrows one.
    const RenderTarget* _depthOf = nullptr;
    FramebufferName _multisampled;
    RenderbufferName _multisampledColor;
};

}  // namespace engine
