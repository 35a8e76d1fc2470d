/*
 * Identifies the sector an object belongs to by the binding found above it in the hierarchy.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorIdComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddSectorIdComponent)

void AddSectorIdComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // Null is stored when nothing above carries a binding.
    goe.Entity()->ReplaceSectorId(ParentBinding(transform()));
}

} // namespace Quillon
