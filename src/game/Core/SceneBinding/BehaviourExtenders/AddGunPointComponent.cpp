/*
 * Puts the designer's gun point reference on the entity when it is created.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddGunPointComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddGunPointComponent, field("gunPoint", &AddGunPointComponent::gunPoint))

void AddGunPointComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // An unset reference is passed on as null, so readers must allow for that.
    goe.Entity()->ReplaceGunPoint(gunPoint.get());
}

} // namespace Quillon
