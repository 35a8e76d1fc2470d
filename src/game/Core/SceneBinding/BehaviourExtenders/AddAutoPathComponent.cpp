/*
 * Gives the entity a pointer to the path animation found on the extender's object when the entity
 * is created. A missing animation throws with the object's scene path in the message, so the badly
 * set up object can be found.
 */
#include "game/Core/SceneBinding/BehaviourExtenders/AddAutoPathComponent.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/PathAnimation.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AddAutoPathComponent)

void AddAutoPathComponent::OnEntityCreated(Contexts&, SceneObjectEntity& goe) {
    auto* path = GetComponent<PathAnimation>();
    if (path == nullptr) {
        throw std::runtime_error("object \"" + sceneObject().path() +
                                 "\": AddAutoPathComponent: the object has no PathAnimation");
    }
    goe.Entity()->ReplaceAutoPath(path);
}

} // namespace Quillon
