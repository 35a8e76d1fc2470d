#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorHideoutsComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

#include <memory>

namespace Quillon {

QUILLON_REFLECT(AddSectorHideoutsComponent,
                field("hideoutsParent", &AddSectorHideoutsComponent::hideoutsParent))

void AddSectorHideoutsComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // One list behind both components: a hideout removed through one is gone from the other.
    auto hideouts = std::make_shared<std::vector<SceneObjectEntity*>>(
        ChildBindings(RequiredField(hideoutsParent, *this, "hideoutsParent"), false));
    GameEntity& entity = *goe.Entity();
    entity.ReplaceSectorHideouts(hideouts);
    entity.ReplaceSectorAliveHideouts(hideouts);
}

} // namespace Quillon
