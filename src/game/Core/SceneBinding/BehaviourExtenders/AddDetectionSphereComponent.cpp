/*
 * Copies a sphere collider's position and radius to the entity as plain numbers.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddDetectionSphereComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/SphereCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(AddDetectionSphereComponent,
                field("sphereCollider", &AddDetectionSphereComponent::sphereCollider))

void AddDetectionSphereComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    // The collider is optional: without one the entity gets no DetectionSphere from here, rather
    // than one of radius 0. The collider itself is left as it was.
    if (SphereCollider* sphere = sphereCollider.get()) {
        goe.Entity()->ReplaceDetectionSphere(sphere->transform().position(), sphere->radius());
    }
}

} // namespace Quillon
