/*
 * Collects the bindings under pathsRoot and stores them on the entity as its enemy paths.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemyPathsComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddEnemyPathsComponent, field("pathsRoot", &AddEnemyPathsComponent::pathsRoot))

void AddEnemyPathsComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    std::vector<SceneObjectEntity*> paths = ChildBindings(RequiredField(pathsRoot, *this, "pathsRoot"), true);
    // With no paths found the component is not set at all, so its presence here means at least one
    // path.
    if (!paths.empty()) {
        goe.Entity()->ReplaceEnemyPaths(paths);
    }
}

} // namespace Quillon
