#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

class Transform;

// Spins its object at `amount` degrees per second per axis (times `speedFactor`): by Euler angles,
// about the axis in the parent's frame (`isLocal`), or about the world axis.
class Rotate final : public Behaviour {
public:
    void Awake() override;
    void Update() override;
    // One step of `deltaTime` seconds.
    void Step(float deltaTime);

    glm::vec3 amount{0.0f};
    bool isLocal = false;
    bool eulerAngles = false;
    float speedFactor = 1.0f;

private:
    Transform* _transform = nullptr;
    Transform* _parent = nullptr;
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _axis{0.0f};
    float _speed = 0.0f;
};

} // namespace Quillon
