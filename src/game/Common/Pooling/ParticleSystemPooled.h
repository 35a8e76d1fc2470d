#pragma once

#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class IObjectPoolService;
class ParticleSystem;

// On a pooled particle effect: Play starts the effect and sends the object back to its pool
// `duration` seconds (scaled game time) later.
class ParticleSystemPooled : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Awake() override;

    void Play(float duration);
    void Disable();

    // Seconds a play of this effect shows anything: the longest cycle plus particle lifetime of a
    // non-looping system on the object or below it (0 when every one loops).
    float Lifetime() const;

    SceneObject* gameObjectCached() const { return _gameObjectCached.get(); }
    ParticleSystem* particleSystemCached() const { return _particleSystemCached.get(); }

private:
    Task<> DisableLater(float duration);

    IObjectPoolService* _objectPoolService = nullptr;
    Ref<SceneObject> _gameObjectCached;
    Ref<ParticleSystem> _particleSystemCached;
};

} // namespace Quillon
