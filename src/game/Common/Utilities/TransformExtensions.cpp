/*
 * Helpers that walk the scene hierarchy through parent and child links: a name search downwards, a
 * switch for siblings, and a path built upwards. The starting transform itself is never compared
 * with the name.
 */
#include "game/Common/Utilities/TransformExtensions.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Quillon {

Transform* TransformExtensions::FindRecursive(const Transform& transform, std::string_view name) {
    for (int i = 0; i < transform.childCount(); ++i) {
        Transform* child = transform.GetChild(i);
        if (child->sceneObject().name() == name) {
            return child;
        }
    }
    // Runs only when no direct child matched. With children A and B, where A holds another B, the
    // direct B wins over the nested one.
    for (int i = 0; i < transform.childCount(); ++i) {
        if (Transform* found = FindRecursive(*transform.GetChild(i), name)) {
            return found;
        }
    }
    return nullptr;
}

void TransformExtensions::SiblingsSetAcitve(const Transform& transform, bool isActive) {
    const Transform* parent = transform.parent();
    if (!parent) {
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        Transform* sibling = parent->GetChild(i);
        if (sibling != &transform) {
            sibling->sceneObject().SetActive(isActive);
        }
    }
}

std::string TransformExtensions::GetScenePath(const Transform& transform) {
    const std::string& name = transform.sceneObject().name();
    if (!transform.parent()) {
        return "/" + name;
    }
    // Recursion ends at the root: for Child under Root, "/Root" comes back and "/Child" is
    // appended.
    return GetScenePath(*transform.parent()) + "/" + name;
}

} // namespace Quillon
