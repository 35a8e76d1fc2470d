/*
 * Puts the designer-set kill target of a stage on the entity when it is created.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddStageKillTargetComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddStageKillTargetComponent, field("killTarget", &AddStageKillTargetComponent::killTarget))

void AddStageKillTargetComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // The number is not checked, so zero goes through as set.
    goe.Entity()->ReplaceStageKillTarget(killTarget);
}

} // namespace Quillon
