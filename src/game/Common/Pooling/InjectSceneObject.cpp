/*
 * Walks a whole object tree, inactive behaviours included, and hands each one to the container for
 * injection.
 */
#include "game/Common/Pooling/InjectSceneObject.h"

#include "platform/di/DiContainer.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

void InjectSceneObject(SceneObject& root, DiContainer& container) {
    for (Behaviour* behaviour : root.GetComponentsInChildren<Behaviour>(true)) {
        container.Inject(*behaviour);
    }
}

} // namespace Quillon
