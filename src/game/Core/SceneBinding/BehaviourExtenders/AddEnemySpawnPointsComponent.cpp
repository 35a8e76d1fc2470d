/*
 * Gathers the bindings found directly under a designer-set root and puts them on the entity as its
 * enemy spawn points.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemySpawnPointsComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddEnemySpawnPointsComponent,
                field("spawnPointsRoot", &AddEnemySpawnPointsComponent::spawnPointsRoot))

void AddEnemySpawnPointsComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // Passing true skips children whose own active flag is off; an unset root throws before the
    // entity is touched.
    goe.Entity()->ReplaceEnemySpawnPoints(
        ChildBindings(RequiredField(spawnPointsRoot, *this, "spawnPointsRoot"), true));
}

} // namespace Quillon
