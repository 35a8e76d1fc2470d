/*
 * Records the order of the sectors, taken from how they are arranged under a designer-set root.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorsOrderComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(AddSectorsOrderComponent, field("sectorsRoot", &AddSectorsOrderComponent::sectorsRoot))

void AddSectorsOrderComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // Child order is the sector order, so moving sectors in the hierarchy changes it. Inactive
    // sectors keep their place.
    goe.Entity()->ReplaceSectorsOrder(
        ChildBindings(RequiredField(sectorsRoot, *this, "sectorsRoot").transform(), false));
}

} // namespace Quillon
