/*
 * Ties a particle system to the opening of a window. Awake must find both before OnEnable
 * subscribes, and OnDisable removes the same handler, so openings while the component is disabled
 * play nothing.
 */
#include "game/Common/UI/ParticleOnWindowOpen.h"

#include "game/Common/UI/Window.h"
#include "game/Common/UI/WindowHelper.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(ParticleOnWindowOpen)

void ParticleOnWindowOpen::Awake() {
    _particles = GetComponent<ParticleSystem>();
    if (_particles == nullptr) {
        throw std::runtime_error(ToString() + ": needs a ParticleSystem on its object");
    }
    _window = Ref<Window>(FindHelperWindow(*this, false));
}

void ParticleOnWindowOpen::OnEnable() {
    // Without a window the component stays idle, whereas a missing particle system throws in
    // Awake.
    if (_window) {
        _window->Opened().Add(this, &ParticleOnWindowOpen::OnWindowOpened);
    }
}

void ParticleOnWindowOpen::OnDisable() {
    if (_window) {
        _window->Opened().Remove(this, &ParticleOnWindowOpen::OnWindowOpened);
    }
}

void ParticleOnWindowOpen::OnWindowOpened(Window*) {
    _particles->Play();
}

} // namespace Quillon
