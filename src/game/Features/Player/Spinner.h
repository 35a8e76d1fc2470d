#pragma once

#include "platform/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace Quillon {

// Turns its object about a local `axis` at `speed` degrees per second of scaled time, while
// `spinning`: the helicopter's rotors. Stop() holds the current angle, Play() carries on from it.
class Spinner final : public Behaviour {
public:
    void Update() override;

    void Play() { spinning = true; }
    void Stop() { spinning = false; }

    glm::vec3 axis{0.0f, 1.0f, 0.0f};
    float speed = 720.0f;
    bool spinning = true;
};

} // namespace Quillon
