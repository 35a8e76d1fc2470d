/*
 * Gives a new entity its health, using one designer value for two components.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddHealthComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddHealthComponent, field("health", &AddHealthComponent::health))

void AddHealthComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    GameEntity& entity = *goe.Entity();
    entity.ReplaceHealth(health);
    // Current and maximum start equal: a value of 50 gives 50 of 50.
    entity.ReplaceMaxHealth(health);
}

} // namespace Quillon
