/*
 * Gives the entity a list of the bindings its scene object refers to.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingIdComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddBuildingIdComponent, field("buildingGoes", &AddBuildingIdComponent::buildingGoes))

void AddBuildingIdComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    std::vector<SceneObjectEntity*> goes;
    for (const Ref<SceneObjectEntity>& building : buildingGoes) {
        // An unset reference is kept as a null entry, so positions match buildingGoes: A, unset, C
        // becomes A, null, C.
        goes.push_back(building.get());
    }
    goe.Entity()->ReplaceBuildingId(goes);
}

} // namespace Quillon
