/*
 * Puts the designer's look-at reference for a sector on the entity when it is created.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorLookAtComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddSectorLookAtComponent, field("lookAt", &AddSectorLookAtComponent::lookAt))

void AddSectorLookAtComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // An unset reference is passed on as null, so readers must allow for that.
    goe.Entity()->ReplaceSectorLookAt(lookAt.get());
}

} // namespace Quillon
