/*
 * Turns an object a little each frame. Awake splits `amount` into a unit axis and a speed and
 * captures the parent and the world rotation, so it must run before Step. Step then takes one of
 * three paths, with `eulerAngles` taking precedence over `isLocal`.
 */
#include "game/Common/UI/Widgets/Rotate.h"

#include "platform/app/Time.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace Quillon {

QUILLON_REFLECT(Rotate, field("amount", &Rotate::amount), field("isLocal", &Rotate::isLocal),
                field("eulerAngles", &Rotate::eulerAngles), field("speedFactor", &Rotate::speedFactor))

namespace {
float PositiveDegrees(float degrees) {
    // fmod keeps the sign, so -450 wraps to -90 and then becomes 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}
} // namespace

void Rotate::Awake() {
    _transform = &transform();
    _parent = _transform->parent();
    _rotation = _transform->rotation();
    const float length = glm::length(amount);
    // For (0, 90, 0) the axis is (0, 1, 0) and the speed 90; a zero length cannot be divided by.
    _axis = length <= 0.00001f ? glm::vec3(0.0f) : amount / length;
    _speed = length;
}

void Rotate::Update() {
    Step(Time::deltaTime());
}

void Rotate::Step(float deltaTime) {
    if (eulerAngles) {
        glm::vec3 angles = _transform->localEulerAngles();
        angles = glm::vec3(PositiveDegrees(angles.x), PositiveDegrees(angles.y), PositiveDegrees(angles.z));
        _transform->localEulerAngles(angles + amount * deltaTime * speedFactor);
        return;
    }
    const float step = _speed * deltaTime * speedFactor;
    if (_speed == 0.0f) {
        return;
    }
    if (isLocal) {
        const glm::vec3 axis = _parent != nullptr ? _parent->TransformDirection(_axis) : _axis;
        // The axis is given in the parent's directions: rotate in that (world) frame, then back
        // to the local rotation.
        const glm::quat parentRotation = _parent != nullptr ? _parent->rotation() : glm::quat(1, 0, 0, 0);
        const glm::quat world = glm::angleAxis(glm::radians(step), glm::normalize(axis)) * parentRotation *
                                _transform->localRotation();
        // Undoing the parent's rotation leaves the local part; normalizing stops rounding errors
        // building up over frames.
        _transform->localRotation(glm::normalize(glm::inverse(parentRotation) * world));
        return;
    }
    // Builds on the rotation held since Awake, not the transform's current one, so turns made by
    // other code are overwritten.
    _rotation = glm::normalize(glm::angleAxis(glm::radians(step), _axis) * _rotation);
    _transform->rotation(_rotation);
}

} // namespace Quillon
