/*
 * Hands the extenders of a subtree added at run time to the binding above it.
 */
#include "game/Core/SceneBinding/SceneObjectEntityExtender.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(SceneObjectEntityExtender)

void SceneObjectEntityExtender::Start() {
    _goe = GetComponentInParent<SceneObjectEntity>();
    // Without a live entity nothing is lost: CreateEntity walks the tree itself.
    if (_goe && _goe->IsCreated()) {
        _goe->UpdateInterfacesWithTransform(transform());
    }
}

} // namespace Quillon
