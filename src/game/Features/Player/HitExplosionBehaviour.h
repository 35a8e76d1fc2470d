#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class ParticleSystem;

// On the hit effect template: plays its particles when taken from the pool, stops and clears them
// when it goes back.
class HitExplosionBehaviour final : public Behaviour {
public:
    Ref<ParticleSystem> explosionParticle;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quillon
