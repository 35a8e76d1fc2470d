#include "game/Features/Enemies/UndergroundBehaviour.h"

#include "game/Common/Pooling/FadeParticles.h"
#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Common/Pooling/ParticleSystemPooled.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/animation/Animator.h"
#include "platform/app/Random.h"
#include "platform/async/Awaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(UndergroundBehaviour, field("view", &UndergroundBehaviour::view),
                field("timeToRise", &UndergroundBehaviour::timeToRise),
                field("disableCollidersUntilUp", &UndergroundBehaviour::disableCollidersUntilUp),
                field("disableObjectsUntilUp", &UndergroundBehaviour::disableObjectsUntilUp),
                field("riseDustTemplate", &UndergroundBehaviour::riseDustTemplate))

const int UndergroundBehaviour::UNDERGROUND = Animator::StringToHash("Underground");
const int UndergroundBehaviour::RISE = Animator::StringToHash("Rise");

void UndergroundBehaviour::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
    // Only a body with dust needs the pools.
    _objectPoolService = riseDustTemplate.empty() ? nullptr : &container.Resolve<IObjectPoolService>();
}

// Once per instance: the rise delay is kept for every take from the pool. The walk delay is the
// body's own timeToRise, so bodies of different templates each keep theirs.
void UndergroundBehaviour::Init(Contexts& contexts) {
    _contexts = &contexts;
    _animator = sceneObject().GetComponentInChildren<Animator>(true);
    _riseDelay = Random::Range(0.0f, 1.0f);
}

void UndergroundBehaviour::OnDisable() {
    SettleDust(); // a body shot while rising leaves its dust to settle
    if (_riseRoutine.isValid()) {
        StopRoutine(_riseRoutine);
        _riseRoutine = Task<>();
    }
    if (Animator* animator = _animator.get()) {
        animator->SetBool(UNDERGROUND, false);
    }
}

void UndergroundBehaviour::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    _goe = &goe;
    _risen = false;
    GameEntity* entity = goe.Entity();
    if (entity == nullptr) {
        return;
    }
    entity->AddUndergroundListener(static_cast<IUndergroundListener*>(this));
    entity->AddUndergroundRemovedListener(static_cast<IUndergroundRemovedListener*>(this));
    entity->AddStartedListener(static_cast<IStartedListener*>(this));
}

void UndergroundBehaviour::OnUnderground(GameEntity&) {
    ShowParts(false);
    if (Animator* animator = _animator.get()) {
        animator->SetBool(UNDERGROUND, true);
    }
}

void UndergroundBehaviour::OnUndergroundRemoved(GameEntity&) {
    ShowParts(true);
}

void UndergroundBehaviour::OnStarted(GameEntity&) {
    Rise();
}

void UndergroundBehaviour::Rise() {
    // A routine needs an active object; a parked body rises at its next start.
    if (_risen || !sceneObject().activeInHierarchy()) {
        return;
    }
    _risen = true;
    StartRoutine(RiseDelay());
}

Task<> UndergroundBehaviour::RiseDelay() {
    co_await Seconds(_riseDelay, Clock::Scaled);
    if (Animator* animator = _animator.get()) {
        animator->SetTrigger(RISE);
    }
    RaiseDust();
    if (_riseRoutine.isValid()) {
        StopRoutine(_riseRoutine);
    }
    _riseRoutine = StartRoutine(MoveAfterRise());
}

Task<> UndergroundBehaviour::MoveAfterRise() {
    co_await Seconds(timeToRise, Clock::Scaled);
    SettleDust();
    // The body may have lost its entity meanwhile (a level reset): nothing to move then.
    GameEntity* entity = _goe != nullptr ? _goe->Entity() : nullptr;
    if (entity == nullptr) {
        co_return;
    }
    entity->isUnderground(false);
    entity->isMoving(true);
}

void UndergroundBehaviour::ShowParts(bool shown) {
    for (const Ref<SceneObject>& part : disableObjectsUntilUp) {
        if (SceneObject* object = part.get()) {
            object->SetActive(shown);
        }
    }
    for (const Ref<Collider>& listed : disableCollidersUntilUp) {
        if (Collider* collider = listed.get()) {
            collider->enabled(shown);
        }
    }
}

// The dust stays where the body rose; it goes back to its pool by itself once faded.
void UndergroundBehaviour::RaiseDust() {
    if (_objectPoolService == nullptr || riseDustTemplate.empty()) {
        return;
    }
    SceneObject& dust = _objectPoolService->Create(riseDustTemplate, transform().position(),
                                                   glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    _riseDust = dust;
    if (auto* pooled = dust.GetComponent<ParticleSystemPooled>()) {
        const auto* fade = dust.GetComponent<FadeParticles>();
        const float fadeLength = fade != nullptr ? fade->_startDelay + fade->_fadeTime : 0.0f;
        pooled->Play(timeToRise + fadeLength + pooled->Lifetime());
    }
}

void UndergroundBehaviour::SettleDust() {
    SceneObject* dust = _riseDust.get();
    _riseDust = Ref<SceneObject>();
    if (dust == nullptr || !dust->activeSelf()) {
        return; // back in its pool already (a pool clean)
    }
    if (auto* fade = dust->GetComponent<FadeParticles>()) {
        fade->FadeOut();
    }
}

} // namespace Quillon
