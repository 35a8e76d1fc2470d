/*
 * Puts the designer-set explosive radius on the entity when it is created, as a plain hand-over.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddExplosiveRadiusComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddExplosiveRadiusComponent, field("radius", &AddExplosiveRadiusComponent::radius))

void AddExplosiveRadiusComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // No range check is made, so the entity gets the number exactly as set.
    goe.Entity()->ReplaceExplosiveRadius(radius);
}

} // namespace Quillon
