/*
 * Gathers the bindings directly under a designer-set parent and puts them on the sector's entity
 * as its defensive structures.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorDefensiveStructuresComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddSectorDefensiveStructuresComponent,
                field("structuresParent", &AddSectorDefensiveStructuresComponent::structuresParent))

void AddSectorDefensiveStructuresComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // Passing false keeps children that are switched off, so inactive structures are listed too.
    // An unset parent throws.
    goe.Entity()->ReplaceSectorDefensiveStructures(
        ChildBindings(RequiredField(structuresParent, *this, "structuresParent"), false));
}

} // namespace Quillon
