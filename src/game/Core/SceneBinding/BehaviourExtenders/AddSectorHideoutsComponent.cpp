#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorHideoutsComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddSectorHideoutsComponent,
                field("hideoutsParent", &AddSectorHideoutsComponent::hideoutsParent))

void AddSectorHideoutsComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    std::vector<SceneObjectEntity*> hideouts =
        ChildBindings(RequiredField(hideoutsParent, *this, "hideoutsParent"), false);
    // Two copies of one list: whoever removes a fallen hideout from the alive list keeps the other.
    GameEntity& entity = *goe.Entity();
    entity.ReplaceSectorHideouts(hideouts);
    entity.ReplaceSectorAliveHideouts(hideouts);
}

} // namespace Quillon
