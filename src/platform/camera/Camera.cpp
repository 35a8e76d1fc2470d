/*
 * Converts between screen pixels and world space, and tracks the enabled cameras from which the
 * main one is picked. The conversions share one model: the camera looks along its local +Z, and
 * pixels map to -1..1 on both axes, scaled by the field of view and aspect. WorldToScreenPoint and
 * ScreenToWorldPoint therefore undo each other for points off the camera's plane. The enable and
 * disable callbacks maintain the list.
 */
#include "platform/camera/Camera.h"

#include "platform/input/Screen.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quillon {

QUILLON_REFLECT(Camera, field("fieldOfView", &Camera::_fieldOfView),
                field("nearClipPlane", &Camera::_nearClipPlane),
                field("farClipPlane", &Camera::_farClipPlane), field("isMain", &Camera::_isMain),
                field("depth", &Camera::_depth), field("cullingMask", &Camera::_cullingMask))

namespace {

std::vector<Camera*>& EnabledCameras() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static std::vector<Camera*> cameras;
    return cameras;
}

float TanHalfFov(float fieldOfView) {
    // Clamped again because the reflected field bypasses the setter. An angle of 0 would make
    // WorldToScreenPoint divide by zero, and the tangent grows without bound towards 180; 90
    // degrees gives 1.
    const float degrees = std::clamp(fieldOfView, 1e-3f, 179.0f);
    return std::tan(glm::radians(degrees) * 0.5f);
}

} // namespace

Camera* Camera::main() {
    // The camera enabled earliest wins when several are marked main; depth plays no part. The
    // result is null when none is.
    for (Camera* camera : EnabledCameras()) {
        if (camera->_isMain) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::enabledCameras() {
    return EnabledCameras();
}

void Camera::fieldOfView(float degrees) {
    // NaN and infinity are ignored, leaving the previous angle in place.
    if (std::isfinite(degrees)) {
        _fieldOfView = std::clamp(degrees, 1e-3f, 179.0f);
    }
}

int Camera::pixelWidth() const {
    return Screen::width();
}

int Camera::pixelHeight() const {
    return Screen::height();
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Ray Camera::ScreenPointToRay(glm::vec2 screenPoint) const {
    const float tanHalf = TanHalfFov(_fieldOfView);
    const glm::vec2 ndc = screenPoint / glm::vec2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    const glm::vec3 local(ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1.0f);
    const Transform& t = transform();
    const glm::quat rotation = t.rotation();
    Ray ray;
    // `local` has z = 1, so scaling it by the near distance puts the origin on the near plane. The
    // centre pixel gives (0, 0, 1), straight ahead.
    ray.origin = t.position() + rotation * (local * _nearClipPlane);
    ray.direction = glm::normalize(rotation * local);
    return ray;
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 worldPoint) const {
    const Transform& t = transform();
    const glm::vec3 local = glm::inverse(t.rotation()) * (worldPoint - t.position());
    const float tanHalf = TanHalfFov(_fieldOfView);
    // A point in the camera's plane has no projection; keep it finite.
    const float depth = std::abs(local.z) < 1e-6f ? (local.z < 0 ? -1e-6f : 1e-6f) : local.z;
    const glm::vec2 ndc(local.x / (depth * tanHalf * aspect()), local.y / (depth * tanHalf));
    const glm::vec2 pixels = (ndc + 1.0f) * 0.5f * glm::vec2(pixelWidth(), pixelHeight());
    // Returns the real depth, not the nudged one, so a negative z tells the caller that the point
    // is behind the camera.
    return {pixels.x, pixels.y, local.z};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screenPoint) const {
    const float tanHalf = TanHalfFov(_fieldOfView);
    const glm::vec2 ndc = glm::vec2(screenPoint) / glm::vec2(pixelWidth(), pixelHeight()) * 2.0f - 1.0f;
    // The given z is depth along the view axis, not distance from the camera; at 0 every pixel
    // gives the camera's own position.
    const glm::vec3 local(ndc.x * tanHalf * aspect() * screenPoint.z, ndc.y * tanHalf * screenPoint.z,
                          screenPoint.z);
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

void Camera::OnEnable() {
    auto& cameras = EnabledCameras();
    // Keeps each camera in the list once, even if it is enabled twice in a row.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) {
        cameras.push_back(this);
    }
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

void Camera::OnDestroy() {
    // Does nothing if OnDisable has already removed the camera.
    std::erase(EnabledCameras(), this);
    // A field-of-view tween would otherwise write to a destroyed camera.
    Tween::manager().KillByTarget(this);
}

} // namespace Quillon
