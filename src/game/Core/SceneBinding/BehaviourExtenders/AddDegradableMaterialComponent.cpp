/*
 * Stores a colour on the entity together with the mesh renderers it applies to. Despite its name,
 * degradableMaterial is a colour, not a material. The renderers are collected once, when the
 * entity is created, so one added below this object later is not in the list.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddDegradableMaterialComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(AddDegradableMaterialComponent,
                field("degradableMaterial", &AddDegradableMaterialComponent::degradableMaterial))

// Inactive renderers too: a part shown later must not come back intact.
void AddDegradableMaterialComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    goe.Entity()->ReplaceDegradableMaterial(degradableMaterial,
                                            sceneObject().GetComponentsInChildren<MeshRenderer>(true));
}

} // namespace Quillon
