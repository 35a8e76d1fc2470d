/*
 * Plays a pooled particle effect and returns its object to the pool after a given time. Awake
 * caches the object and its particle system, Play starts the system and the countdown, and the
 * countdown ends in Disable. Lifetime only measures the effect; Play waits for the duration its
 * caller passes.
 */
#include "game/Common/Pooling/ParticleSystemPooled.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "platform/async/Awaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(ParticleSystemPooled)

void ParticleSystemPooled::Inject(DiContainer& container) {
    _objectPoolService = &container.Resolve<IObjectPoolService>();
}

void ParticleSystemPooled::Awake() {
    _gameObjectCached = sceneObject();
    ParticleSystem* particles = sceneObject().GetComponent<ParticleSystem>();
    _particleSystemCached =
        particles != nullptr ? particles : sceneObject().GetComponentInChildren<ParticleSystem>(true);
}

// The wait is a routine of this behaviour, so parking the object early cancels it: a countdown
// from an earlier take never sends back the object handed out again.
void ParticleSystemPooled::Play(float duration) {
    if (ParticleSystem* particles = _particleSystemCached.get()) {
        particles->Play();
    }
    // An inactive object gets no countdown, so nothing here returns it by itself.
    if (sceneObject().activeInHierarchy()) {
        StartRoutine(DisableLater(duration));
    }
}

void ParticleSystemPooled::Disable() {
    SceneObject* object = _gameObjectCached.get();
    // A parked object is inactive, so a second Disable does nothing.
    if (object != nullptr && object->activeSelf() && _objectPoolService != nullptr) {
        _objectPoolService->Destroy(*object);
    }
}

float ParticleSystemPooled::Lifetime() const {
    float longest = 0.0f;
    for (const ParticleSystem* system : sceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (!system->looping()) {
            // A particle born at the very end of the cycle still lives its full time: a duration
            // of 2 and a start lifetime of 1.5 give 3.5.
            longest = std::max(longest, system->duration() + system->startLifetime());
        }
    }
    return longest;
}

Task<> ParticleSystemPooled::DisableLater(float duration) {
    co_await Seconds(duration, Clock::Scaled);
    Disable();
}

} // namespace Quillon
