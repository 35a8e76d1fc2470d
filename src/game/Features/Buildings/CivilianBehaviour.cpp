/*
 * Switches a civilian from its living look to its dead one. Creation of the entity silences the
 * particles and registers for Dead; OnDead then plays them and deactivates the listed objects.
 * References that are not set are skipped in both places.
 */
#include "game/Features/Buildings/CivilianBehaviour.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(CivilianBehaviour, field("corpseParticles", &CivilianBehaviour::corpseParticles),
                field("hideOnDeath", &CivilianBehaviour::hideOnDeath))

void CivilianBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // Clears as well as stops, so particles already emitted do not linger around a living
    // civilian.
    if (ParticleSystem* particles = corpseParticles.get()) {
        particles->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    }
    goe.Entity()->AddDeadListener(static_cast<IDeadListener*>(this));
}

void CivilianBehaviour::OnDead(GameEntity&) {
    if (ParticleSystem* particles = corpseParticles.get()) {
        particles->Play();
    }
    for (const Ref<SceneObject>& object : hideOnDeath) {
        if (SceneObject* target = object.get()) {
            target->SetActive(false);
        }
    }
}

} // namespace Quillon
