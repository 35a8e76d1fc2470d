/*
 * Ties a particle effect to the enabling and disabling of its object, so the pool's users need no
 * particle calls of their own. An unset reference is passed over.
 */
#include "game/Features/Player/HitExplosionBehaviour.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(HitExplosionBehaviour, field("explosionParticle", &HitExplosionBehaviour::explosionParticle))

void HitExplosionBehaviour::OnEnable() {
    if (ParticleSystem* particles = explosionParticle.get()) {
        particles->Play();
    }
}

void HitExplosionBehaviour::OnDisable() {
    if (ParticleSystem* particles = explosionParticle.get()) {
        particles->Stop();
        // Keeps particles of this use from showing up in the next one.
        particles->Clear();
    }
}

} // namespace Quillon
