#pragma once

#ifndef QUILLON_MODULE_PHYSICS_INTERNAL
#error "physics/internal/BulletConversions.h is private to the physics module; use its public headers"
#endif

// Internal to the physics module: our maths types to Bullet's and back.

#include "platform/physics/Pose.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

inline btVector3 ToBt(glm::vec3 v) {
    return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(glm::quat q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const Pose& pose) {
    return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}
inline Pose ToPose(const btTransform& t) {
    return Pose{ToGlm(t.getOrigin()), ToGlm(t.getRotation())};
}

// Bullet scales velocity by (1 - d) per second; an engine's drag slows by drag * v. The two agree
// for small steps when d = 1 - e^-drag.
inline float BulletDamping(float drag) {
    return 1.0f - std::exp(-std::max(drag, 0.0f));
}

} // namespace Quillon
