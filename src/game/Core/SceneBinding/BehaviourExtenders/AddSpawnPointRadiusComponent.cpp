/*
 * Turns a sphere collider placed by the designer into a plain radius on the entity.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddSpawnPointRadiusComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(AddSpawnPointRadiusComponent,
                field("sphereCollider", &AddSpawnPointRadiusComponent::sphereCollider))

void AddSpawnPointRadiusComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // An unset collider throws before the entity or the collider is changed.
    SphereCollider& sphere = RequiredField(sphereCollider, *this, "sphereCollider");
    goe.Entity()->ReplaceSpawnPointRadius(sphere.radius());
    // Disabled once its radius is read, so the sphere takes no part in physics.
    sphere.enabled(false);
}

} // namespace Quillon
