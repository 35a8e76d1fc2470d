#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <string>
#include <vector>

namespace Quillon {

class Collider;
class SceneObjectEntity;
class Transform;

// The bindings of the direct children of `parent` that carry one, in child order; with
// `activeSelfOnly`, only children whose own active flag is set.
std::vector<SceneObjectEntity*> ChildBindings(const Transform& parent, bool activeSelfOnly);

// The nearest binding on the parent of `t` or above, active or not; null when there is none.
SceneObjectEntity* ParentBinding(const Transform& t);

// The binding a physics query's collider answers for: the nearest one on the collider's own object
// or above, active or not; null when there is none. Every shot, explosion and detection goes
// through here, so the answer is kept on the collider's object until its hierarchy changes
// (a re-parent, or a behaviour added or destroyed on it or above it).
SceneObjectEntity* BindingInParents(const Collider& collider);

[[noreturn]] void ThrowFieldNotSet(const Behaviour& owner, const char* field);

// The target of a designer reference the extender cannot do without; a clear error naming the
// object, the behaviour and the field when it is not set.
template <class T>
T& RequiredField(const Ref<T>& reference, const Behaviour& owner, const char* field) {
    T* target = reference.get();
    if (target == nullptr) {
        ThrowFieldNotSet(owner, field);
    }
    return *target;
}

} // namespace Quillon
