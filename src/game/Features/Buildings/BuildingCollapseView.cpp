/*
 * Plays a one-off effect where a building stood when its entity is marked Dead. The view registers
 * itself as a Dead listener once the entity exists, and OnDead takes an effect from the pool and
 * starts it. It has to unregister before it goes away, or the entity would keep a pointer to a
 * destroyed view.
 */
#include "game/Features/Buildings/BuildingCollapseView.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Common/Pooling/ParticleSystemPooled.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT(BuildingCollapseView,
                field("collapseEffectTemplate", &BuildingCollapseView::collapseEffectTemplate))

// A level loaded without the pool service (a tool or test that runs no core scene) shows no puff.
void BuildingCollapseView::Inject(DiContainer& container) {
    _objectPoolService = container.TryResolve<IObjectPoolService>();
}

void BuildingCollapseView::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    entity.AddDeadListener(static_cast<IDeadListener*>(this));
    _entity = &entity;
}

void BuildingCollapseView::OnEntityDestroyed(Contexts&, SceneObjectEntity&) {
    StopListening();
}

void BuildingCollapseView::OnDestroy() {
    StopListening();
}

// Reached from both the entity's end and the view's own, in either order. The reference is cleared
// at the end, so a second call finds no entity and does nothing.
void BuildingCollapseView::StopListening() {
    if (GameEntity* entity = _entity.Get(); entity != nullptr && entity->hasDeadListener()) {
        entity->RemoveDeadListener(static_cast<IDeadListener*>(this), true);
    }
    _entity = EntityRef<GameEntity>();
}

void BuildingCollapseView::OnDead(GameEntity&) {
    if (_objectPoolService == nullptr || collapseEffectTemplate.empty()) {
        return;
    }
    SceneObject& effect = _objectPoolService->Create(collapseEffectTemplate, transform().position(),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // An effect without ParticleSystemPooled is still created, but nothing here plays it.
    if (auto* pooled = effect.GetComponent<ParticleSystemPooled>()) {
        pooled->Play(pooled->Lifetime());
    }
}

} // namespace Quillon
