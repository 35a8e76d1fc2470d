/*
 * Places virtual cameras and keeps the list of candidates for the real one. OnEnable appends the
 * camera with a fresh serial, and OnDisable and OnDestroy remove it. UpdateState applies the
 * follow target, then the look-at target, and returns the resulting pose and lens.
 */
#include "platform/camera/VirtualCamera.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Quillon {

QUILLON_REFLECT(VirtualCamera, field("priority", &VirtualCamera::_priority),
                field("fieldOfView", &VirtualCamera::_fieldOfView), field("follow", &VirtualCamera::_follow),
                field("lookAt", &VirtualCamera::_lookAt),
                field("followOffset", &VirtualCamera::_followOffset))

namespace {

std::vector<VirtualCamera*>& EnabledList() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

// Incremented before use, so the first enabling gets 1 and 0 means never enabled.
std::uint64_t& EnableCounter() {
    static std::uint64_t counter = 0;
    return counter;
}

// A rotation whose forward (+z) points along `direction`, up toward world up; none when the
// direction is zero or vertical, so the caller keeps the rotation it had.
std::optional<glm::quat> LookRotation(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // Written as a negation so that a NaN length is rejected too.
    if (!(length > 1e-6f)) {
        return std::nullopt;
    }
    const glm::vec3 forward = direction / length;
    // Forward (0, 0, 1) gives (1, 0, 0); a vertical forward gives a zero vector, which has no
    // direction to normalize.
    const glm::vec3 right = glm::cross(glm::vec3(0, 1, 0), forward);
    if (glm::length(right) < 1e-6f) {
        return std::nullopt;
    }
    const glm::vec3 x = glm::normalize(right);
    const glm::vec3 y = glm::cross(forward, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, forward)));
}

} // namespace

const std::vector<VirtualCamera*>& VirtualCamera::enabledCameras() {
    return EnabledList();
}

void VirtualCamera::fieldOfView(float degrees) {
    // NaN and infinity leave the previous value in place.
    if (std::isfinite(degrees)) {
        _fieldOfView = std::clamp(degrees, 1e-3f, 179.0f);
    }
}

CameraState VirtualCamera::UpdateState() {
    Transform& own = transform();
    // Follow comes first because the look-at direction is measured from the new position.
    if (Transform* target = _follow.get()) {
        own.position(target->position() + _followOffset);
    }
    if (Transform* target = _lookAt.get()) {
        if (auto rotation = LookRotation(target->position() - own.position())) {
            own.rotation(*rotation);
        }
    }
    CameraState state;
    state.position = own.position();
    state.rotation = own.rotation();
    // The public, reflected field can bypass the setter, so its range is enforced again here.
    state.fieldOfView = std::clamp(std::isfinite(_fieldOfView) ? _fieldOfView : 60.0f, 1e-3f, 179.0f);
    return state;
}

void VirtualCamera::OnEnable() {
    auto& cameras = EnabledList();
    // Enabling again moves the camera to the end instead of listing it twice.
    std::erase(cameras, this);
    cameras.push_back(this);
    _enableSerial = ++EnableCounter();
}

void VirtualCamera::OnDisable() {
    std::erase(EnabledList(), this);
}

void VirtualCamera::OnDestroy() {
    std::erase(EnabledList(), this);
}

} // namespace Quillon
