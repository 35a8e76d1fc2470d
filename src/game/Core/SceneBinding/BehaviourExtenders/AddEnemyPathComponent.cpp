#include "game/Core/SceneBinding/BehaviourExtenders/AddEnemyPathComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddEnemyPathComponent, field("targetBuilding", &AddEnemyPathComponent::targetBuilding))

void AddEnemyPathComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    std::vector<SceneObjectEntity*> targets = ChildBindings(transform(), true);
    if (SceneObjectEntity* building = targetBuilding.get()) {
        targets.push_back(building);
    } else {
        // Left out rather than kept as an empty entry; a path that ends at no building is never
        // handed out. Shown in every build: the level is broken without it.
        Log::Error(ToString() + " path has not target building");
    }
    goe.Entity()->ReplaceEnemyPath(targets);
}

} // namespace Quillon
