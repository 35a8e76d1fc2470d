/*
 * Gathers the stages directly under a designer-set root, in child order and leaving out those
 * switched off.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddStagesComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddStagesComponent, field("stagesRoot", &AddStagesComponent::stagesRoot))

void AddStagesComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    std::vector<SceneObjectEntity*> stages =
        ChildBindings(RequiredField(stagesRoot, *this, "stagesRoot"), true);
    // With no active stage the component is left off, so readers must test for it first.
    if (!stages.empty()) {
        goe.Entity()->ReplaceStages(stages);
    }
}

} // namespace Quillon
