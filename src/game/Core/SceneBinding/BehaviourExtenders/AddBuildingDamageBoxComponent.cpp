/*
 * Turns a box collider placed in the scene into plain numbers on the entity, then switches the
 * collider off.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingDamageBoxComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/BoxCollider.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(AddBuildingDamageBoxComponent,
                field("boxCollider", &AddBuildingDamageBoxComponent::boxCollider))

void AddBuildingDamageBoxComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    BoxCollider& box = RequiredField(boxCollider, *this, "boxCollider");
    // Stores the centre and half the size: a box of size 4, 2, 6 is kept as 2, 1, 3, the reach
    // from the centre along each axis.
    goe.Entity()->ReplaceBuildingDamageBox(box.transform().position(), box.size() * 0.5f);
    box.enabled(false);
}

} // namespace Quillon
