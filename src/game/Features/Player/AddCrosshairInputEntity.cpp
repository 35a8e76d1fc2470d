/*
 * Ties the life of an Input entity to a screen element. Inject hands the contexts to Init, which
 * makes the entity once and keeps a reference to it; OnDestroy uses that reference to destroy it.
 */
#include "game/Features/Player/AddCrosshairInputEntity.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AddCrosshairInputEntity)

void AddCrosshairInputEntity::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void AddCrosshairInputEntity::Init(Contexts& contexts) {
    if (_entity) {
        return; // injected again: keep the one entity
    }
    // Looked up before the entity is made, so a throw here leaves no half-filled entity behind.
    auto* rect = GetComponent<RectTransform>();
    if (rect == nullptr) {
        throw std::logic_error(ToString() + ": the crosshair needs a RectTransform on its object");
    }
    InputEntity* entity = contexts.input->CreateEntity();
    entity->AddSceneObject(&sceneObject());
    entity->AddScreenRect(rect);
    entity->isCrosshair(true);
    _entity = entity;
}

void AddCrosshairInputEntity::OnDestroy() {
    if (InputEntity* entity = _entity.Get()) {
        entity->Destroy();
    }
    // With the reference empty, a later Init would make a new entity.
    _entity = EntityRef<InputEntity>();
}

} // namespace Quillon
