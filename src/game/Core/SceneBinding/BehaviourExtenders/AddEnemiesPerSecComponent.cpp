/*
 * Copies the enemies-per-second rate set on the scene object to its entity when the entity is
 * created, with no range check.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemiesPerSecComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddEnemiesPerSecComponent, field("enemiesPerSec", &AddEnemiesPerSecComponent::enemiesPerSec))

void AddEnemiesPerSecComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    goe.Entity()->ReplaceEnemiesPerSec(enemiesPerSec);
}

} // namespace Quillon
