/*
 * Sets up the entity that holds the path-computing agents and the paths they yield. Creation
 * stores the root, the agents found under it and an empty path list; destruction empties both
 * lists again.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddNavPathGeneratorComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(AddNavPathGeneratorComponent, field("agentsRoot", &AddNavPathGeneratorComponent::agentsRoot))

void AddNavPathGeneratorComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // An unset root throws here, before the entity gets a half-filled component.
    SceneObject& root = RequiredField(agentsRoot, *this, "agentsRoot");
    goe.Entity()->ReplaceNavPathGenerator(&root, root.GetComponentsInChildren<NavMeshAgent>(false), {});
}

void AddNavPathGeneratorComponent::OnEntityDestroyed(Contexts&, SceneObjectEntity& goe) {
    GameEntity* entity = goe.Entity();
    if (entity != nullptr && entity->hasNavPathGenerator()) {
        // In place: a replace would park the previous lists, paths and all, in the store's spares.
        auto& generator = entity->navPathGenerator();
        // Only the two lists are emptied; the component and its root pointer stay on the entity.
        generator.paths.clear();
        generator.agents.clear();
    }
}

} // namespace Quillon
