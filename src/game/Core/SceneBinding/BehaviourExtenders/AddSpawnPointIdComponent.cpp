/*
 * Registers a behaviour that has no reflected fields and whose creation hook leaves the entity as
 * it is.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnPointIdComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddSpawnPointIdComponent)

void AddSpawnPointIdComponent::OnEntityCreated(Contexts&, SceneObjectEntity&) {}

} // namespace Quillon
