/*
 * Puts the designer-set explosive force on the entity when it is created, as a plain hand-over.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddExplosiveForceComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddExplosiveForceComponent, field("force", &AddExplosiveForceComponent::force))

void AddExplosiveForceComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // The value is not range-checked, so zero or a negative number arrives as set.
    goe.Entity()->ReplaceExplosiveForce(force);
}

} // namespace Quillon
