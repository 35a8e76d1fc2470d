/*
 * Copies the capacity set on the scene object to its entity once, when the entity is created;
 * later changes to the field do not reach the entity from here.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingEnemyCapacityComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddBuildingEnemyCapacityComponent,
                field("enemyCapacity", &AddBuildingEnemyCapacityComponent::enemyCapacity))

void AddBuildingEnemyCapacityComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    goe.Entity()->ReplaceBuildingEnemyCapacity(enemyCapacity);
}

} // namespace Quillon
