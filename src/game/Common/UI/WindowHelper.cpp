/*
 * Picks where the upward search for a window begins: at the helper's own object or at its parent.
 */
#include "game/Common/UI/WindowHelper.h"

#include "game/Common/UI/Window.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Quillon {

Window* FindHelperWindow(const Behaviour& helper, bool includeSelf) {
    Transform* start = includeSelf ? &helper.transform() : helper.transform().parent();
    // A root object has no parent, so without includeSelf the answer is null.
    return start != nullptr ? start->sceneObject().GetComponentInParent<Window>(true) : nullptr;
}

} // namespace Quillon
