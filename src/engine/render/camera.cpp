/*
 * Keeps a shared list of the enabled cameras and converts points between world, viewport and
 * screen. Going out, a point passes through the view and projection matrices and is then scaled to
 * pixels; coming back, the inverse of both matrices yields a ray. View depth travels in z, so
 * ScreenToWorldPoint can take what WorldToScreenPoint returned.
 */
#include "engine/render/camera.h"

#include "engine/core/immortal.h"
#include "engine/core/screen.h"
#include "engine/scene/game_object.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The list does not own its cameras: each one is in it from OnEnable to OnDisable.
std::vector<Camera*>& Enabled() {
    return Immortal<std::vector<Camera*>>();
}

}  // namespace

Camera* Camera::Main() {
    Camera* found = nullptr;
    for (Camera* camera : Enabled()) {
        if (camera->isMain) return camera;
        if (!found && !camera->targetTexture) found = camera;
    }
    return found;
}

std::span<Camera* const> Camera::All() {
    // Insertion sort: stable, and it allocates nothing, while the order seldom changes.
    std::vector<Camera*>& cameras = Enabled();
    for (std::size_t i = 1; i < cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && cameras[j - 1]->depth > cameras[j]->depth; --j)
            std::swap(cameras[j - 1], cameras[j]);
    // The span looks straight into the shared list, so it holds only until a camera is next
    // enabled or disabled.
    return cameras;
}

void Camera::OnEnable() {
    Enabled().push_back(this);
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
}

Vec2 Camera::PixelSize() const {
    if (targetTexture) return {targetTexture->Width(), targetTexture->Height()};
    return Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / std::max(size.y, 1.0f);
}

Mat4 Camera::ViewMatrix() const {
    const GameObject& object = Object();
    // The object's scale is left out, so scaling it does not distort the view.
    return glm::inverse(glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(object.Rotation()));
}

Mat4 Camera::ProjectionMatrix() const {
    // Left-handed view space with +z forward, into GL's clip space.
    if (isOrthographic) {
        // Size 5 at an aspect of 0.75 shows 3.75 metres to either side.
        const float halfWidth = orthographicSize * Aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * Vec4(view, 1);
    const Vec2 ndc = Vec2(clip) / (clip.w != 0 ? clip.w : 1e-6f);
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    return {Vec2(viewport) * PixelSize(), viewport.z};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Mat4 inverse = glm::inverse(ViewProjection());
    const Vec2 ndc = viewport * 2.0f - 1.0f;
    // Depths -1 and 1 are the near and far planes in GL's clip space. Joining the two points works
    // for both projections, and the ray starts on the near plane, not at the camera.
    const Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    const Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    const Vec3 from = Vec3(nearPoint) / nearPoint.w;
    const Vec3 to = Vec3(farPoint) / farPoint.w;
    return {from, Normalized(to - from)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(screen / PixelSize());
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Ray ray = ScreenPointToRay(Vec2(screen));
    // The ray leaves the near plane; go on until the view depth is screen.z.
    const Vec3 forward = Object().Forward();
    const float depthAtOrigin = glm::dot(ray.origin - Object().Position(), forward);
    const float alongForward = glm::dot(ray.direction, forward);
    // A slanted ray covers more distance than depth: for screen.z 10, a start at depth 0.3 and
    // alongForward 0.97, it goes 9.7 / 0.97 = 10 metres.
    return ray.GetPoint((screen.z - depthAtOrigin) / std::max(alongForward, 1e-6f));
}

}  // namespace engine
