/*
 * Puts the designer's cannon reference for a turret on the entity when it is created.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddTurretCannonComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddTurretCannonComponent, field("cannon", &AddTurretCannonComponent::cannon))

void AddTurretCannonComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // An unset reference is passed on as null, so readers must allow for that.
    goe.Entity()->ReplaceTurretCannon(cannon.get());
}

} // namespace Quillon
