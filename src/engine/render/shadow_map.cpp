/*
 * Owns a square depth texture and the framebuffer that draws into it, and works out the sun's
 * orthographic view. Once per shadow pass `Begin` sets the matrices, binds and clears the map;
 * casters are then drawn with `LightViewProjection`, and afterwards surfaces sample the map
 * through `Bind` and `WorldToMap`.
 */
#include "engine/render/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace engine {
namespace {

/// How far back from the focus the sun's view starts, in metres.
constexpr float SunDistance = 80;

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    _depth = TextureName(texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling gives the outcome of a comparison, not a depth: lit where the reference is less
    // than or equal to the stored depth. The shader must read it through a shadow sampler.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    _framebuffer = FramebufferName(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // There is no colour attachment, so drawing and reading colour are both turned off for this
    // framebuffer.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw DisplayError("The shadow framebuffer is incomplete");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CheckGl("creating the shadow map");
}

void ShadowMap::Begin(Vec3 focus, Vec3 sunDirection, float distance) {
    const Vec3 direction = Normalized(sunDirection);
    // The up vector must not run along the view direction, or the view matrix degenerates. A sun
    // straight overhead, with a direction of (0, -1, 0), therefore takes Z.
    const Vec3 up = std::abs(direction.y) > 0.99f ? AxisZ : AxisY;
    const Mat4 view = glm::lookAtLH(focus - direction * SunDistance, focus, up);
    const float half = distance / 2;
    // Snap the focus to whole texels so that shadow edges hold still while the camera moves.
    const float texel = distance / static_cast<float>(_size);
    const Vec4 origin = view * Vec4(focus, 1);
    const Vec2 snap = glm::floor(Vec2(origin) / texel) * texel - Vec2(origin);
    const Mat4 snapped = glm::translate(Mat4(1), Vec3(snap, 0)) * view;
    // The focus lies 80 m in front of the eye, and the depth range of 0.1 to 160 m puts it about
    // halfway, leaving room for casters on both sides.
    const Mat4 projection = glm::orthoLH_NO(-half, half, -half, half, 0.1f, SunDistance * 2);
    _lightViewProjection = projection * snapped;
    // Takes clip space from [-1, 1] to [0, 1], scaling first: -1 becomes -0.5 and then 0, while 1
    // becomes 0.5 and then 1.
    const Mat4 toUnit = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    _worldToMap = toUnit * _lightViewProjection;
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Get());
    glViewport(0, 0, _size, _size);
    // `glClear` obeys the depth mask, so with depth writes left off the last frame's depths would
    // stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _depth.Get());
}

}  // namespace engine
