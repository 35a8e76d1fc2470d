/*
 * Passes the list of spawnable types set on a spawn point to its entity when the entity is
 * created. The list goes over as it stands, even when empty.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemySpawnPointSpawnableTypesComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddEnemySpawnPointSpawnableTypesComponent,
                field("spawnableTypes", &AddEnemySpawnPointSpawnableTypesComponent::spawnableTypes))

void AddEnemySpawnPointSpawnableTypesComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    goe.Entity()->ReplaceEnemySpawnPointSpawnableTypes(spawnableTypes);
}

} // namespace Quillon
