/*
 * Finds the bindings that tie scene objects to entities, by looking down one level, up from a
 * parent or up from a collider, and builds the error for unset designer fields.
 */
#include "game/Core/SceneBinding/BindingLookup.h"

#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

std::vector<SceneObjectEntity*> ChildBindings(const Transform& parent, bool activeSelfOnly) {
    std::vector<SceneObjectEntity*> bindings;
    for (int i = 0; i < parent.childCount(); ++i) {
        const SceneObject& child = parent.GetChild(i)->sceneObject();
        // Tests the child's own flag, so a child under an inactive parent still counts.
        if (activeSelfOnly && !child.activeSelf()) {
            continue;
        }
        if (auto* binding = child.GetComponent<SceneObjectEntity>()) {
            bindings.push_back(binding);
        }
    }
    return bindings;
}

SceneObjectEntity* ParentBinding(const Transform& t) {
    Transform* parent = t.parent();
    // The search starts one level up, so a binding on the object of t itself is not the answer.
    return parent != nullptr ? parent->sceneObject().GetComponentInParent<SceneObjectEntity>(true) : nullptr;
}

SceneObjectEntity* BindingInParents(const Collider& collider) {
    return collider.sceneObject().CachedComponentInParent<SceneObjectEntity>();
}

void ThrowFieldNotSet(const Behaviour& owner, const char* field) {
    throw std::runtime_error("object \"" + owner.sceneObject().path() + "\": " + owner.typeName() +
                             ": field \"" + field + "\" is not set");
}

} // namespace Quillon
