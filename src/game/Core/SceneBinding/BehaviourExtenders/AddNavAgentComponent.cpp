/*
 * Links the object's navigation agent to its entity at creation, and frees the entity's path at
 * destruction while leaving the components themselves in place.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddNavAgentComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AddNavAgentComponent)

void AddNavAgentComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    NavMeshAgent* agent = GetComponent<NavMeshAgent>();
    // Thrown before anything is changed, so the entity never gets a null agent from here.
    if (agent == nullptr) {
        throw std::runtime_error("object \"" + sceneObject().path() +
                                 "\": AddNavAgentComponent: the object has no NavMeshAgent");
    }
    // Switched off before the entity exposes it, so whoever finds it there sees a disabled agent.
    agent->enabled(false);
    goe.Entity()->ReplaceNavAgent(agent);
}

void AddNavAgentComponent::OnEntityDestroyed(Contexts&, SceneObjectEntity& goe) {
    GameEntity* entity = goe.Entity();
    // The entity may be gone already, or may never have been given a path.
    if (entity != nullptr && entity->hasNavPath()) {
        // In place: a replace would park the previous value in the store's spares.
        entity->navPath().instance.reset();
    }
}

} // namespace Quillon
