/*
 * Builds the framebuffers behind a RenderTarget and rebuilds them when its size changes. The
 * constructors and Resize settle the size first, then Create makes the colour texture, the depth
 * buffer and, above one sample, a second framebuffer of renderbuffers to draw into. A multisampled
 * picture reaches the texture, and so Read, only after Resolve.
 */
#include "engine/render/render_target.h"

#include <fmt/format.h>

namespace engine {
namespace {

GLuint NewFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return name;
}

GLuint NewRenderbuffer(int samples, GLenum format, int width, int height) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    return name;
}

// Checks whichever framebuffer is bound, so it must run before another one is bound.
void ExpectComplete(const char* what) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw DisplayError(fmt::format("The {} framebuffer is incomplete", what));
}

}  // namespace

// Sizes and samples below 1 become 1, then the samples drop to the driver's limit: 4 asked for
// with a limit of 2 gives 2.
RenderTarget::RenderTarget(int width, int height, int samples)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _samples(std::max(samples, 1)) {
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    _samples = std::min(_samples, std::max(maxSamples, 1));
    Create();
}

// Attachments of one framebuffer must agree in sample count, so `depthOf` has to be single-sampled
// as well.
RenderTarget::RenderTarget(const RenderTarget& depthOf, int width, int height)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _samples(1), _depthOf(&depthOf) {
    Create();
}

void RenderTarget::Create() {
    _color = std::make_shared<Texture>(_width, _height);
    _resolved = FramebufferName(NewFramebuffer());
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color->Name(), 0);
    const bool isMultisampled = _samples > 1;
    // Zero samples, not one, gives plain storage, which matches the colour texture's sample count.
    if (!_depthOf)
        _depth =
            RenderbufferName(NewRenderbuffer(isMultisampled ? _samples : 0, GL_DEPTH_COMPONENT24, _width, _height));
    if (isMultisampled) {
        ExpectComplete("resolve");
        _multisampled = FramebufferName(NewFramebuffer());
        _multisampledColor = RenderbufferName(NewRenderbuffer(_samples, GL_RGBA8, _width, _height));
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.Get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _multisampledColor.Get());
    } else {
        _multisampled = {};
        _multisampledColor = {};
    }
    const GLuint depth = _depthOf ? _depthOf->_depth.Get() : _depth.Get();
    // Goes to the framebuffer bound last: the multisampled one if there is one, and then the
    // resolving one has colour alone.
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    ExpectComplete("drawing");
    CheckGl("creating a render target");
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _multisampled.Get() : _resolved.Get());
    glViewport(0, 0, _width, _height);
}

// Leaves framebuffer 0 bound, so more drawing here needs another Bind.
void RenderTarget::Resolve() const {
    if (_samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.Get());
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Rows come bottom first, as OpenGL orders them.
Image RenderTarget::Read() const {
    Image image(_width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _resolved.Get());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckGl("reading pixels back");
    return image;
}

void RenderTarget::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == _width && height == _height) return;
    _width = width;
    _height = height;
    Create();
}

}  // namespace engine
