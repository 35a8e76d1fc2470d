/*
 * Identifies the stage an object belongs to by the binding found above it in the hierarchy.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddStageIdComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddStageIdComponent)

void AddStageIdComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // Null is stored when nothing above carries a binding.
    goe.Entity()->ReplaceStageId(ParentBinding(transform()));
}

} // namespace Quillon
