/*
 * Creates one Meta entity that carries the ZoomOutLookAt flag and this object's transform,
 * provided the object is active, and removes it in OnDestroy.
 */
#include "game/Features/Camera/AddZoomOutLookAtEntity.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AddZoomOutLookAtEntity)

void AddZoomOutLookAtEntity::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void AddZoomOutLookAtEntity::Init(Contexts& contexts) {
    // An inactive object leaves the reference empty, so a later Init can still register it once it
    // is active.
    if (_entity || !sceneObject().activeInHierarchy()) {
        return;
    }
    if (contexts.meta->isZoomOutLookAt()) {
        throw std::runtime_error(ToString() + ": a ZoomOutLookAt is registered already");
    }
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->isZoomOutLookAt(true);
    entity->AddTransform(&transform());
    _entity = entity;
}

void AddZoomOutLookAtEntity::OnDestroy() {
    DestroyListenerEntity(_entity);
}

} // namespace Quillon
