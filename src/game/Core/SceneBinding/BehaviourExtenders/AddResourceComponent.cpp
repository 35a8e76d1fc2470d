/*
 * Puts the designer-set resource on the entity when it is created, with no check on its contents.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddResourceComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddResourceComponent, field("resource", &AddResourceComponent::resource))

void AddResourceComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // Replace also covers an entity that already has a resource.
    goe.Entity()->ReplaceResource(resource);
}

} // namespace Quillon
