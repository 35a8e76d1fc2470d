/*
 * Creates one Meta entity that carries the ZoomLookAt flag and this object's transform, and keeps
 * a reference to it. That reference makes a second Init do nothing and lets OnDestroy remove the
 * entity.
 */
#include "game/Features/Camera/AddZoomLookAtEntity.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AddZoomLookAtEntity)

void AddZoomLookAtEntity::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void AddZoomLookAtEntity::Init(Contexts& contexts) {
    if (_entity) {
        return;
    }
    // Thrown before an entity is created, so a refused registration leaves nothing behind.
    if (contexts.meta->isZoomLookAt()) {
        throw std::runtime_error(ToString() + ": a ZoomLookAt is registered already");
    }
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->isZoomLookAt(true);
    entity->AddTransform(&transform());
    _entity = entity;
}

void AddZoomLookAtEntity::OnDestroy() {
    DestroyListenerEntity(_entity);
}

} // namespace Quillon
