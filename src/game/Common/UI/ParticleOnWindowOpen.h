#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class ParticleSystem;
class Window;

// Plays the particle system of its object each time its window opens.
class ParticleOnWindowOpen final : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWindowOpened(Window* window);

private:
    ParticleSystem* _particles = nullptr;
    Ref<Window> _window;
};

} // namespace Quillon
