/*
 * Keeps an object's behaviours, activation and place in the hierarchy consistent, and tells the
 * SceneManager when they change. Both AddComponent overloads find a TypeInfo and meet in
 * AddBehaviour, which stores the behaviour before the manager may run its callbacks. SetActive
 * works the same way: the flag changes first, then the manager decides what to call. Activity and
 * path are worked out on demand by walking the parent transforms, so they hold no copy that could
 * go stale.
 */
#include "platform/scene/SceneObject.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/internal/SceneManagerAccess.h"

#include <stdexcept>

namespace Quillon {

namespace internal {
// Lets the templates in the header reach the registry without including it. The result may be null
// for an unregistered type, which AddBehaviour accepts.
const TypeInfo* FindRegisteredType(const std::type_info& type) {
    return TypeRegistry::instance().Find(type);
}
} // namespace internal

SceneObject::SceneObject(SceneManager& manager, std::string name)
    : _manager(&manager), _transform(*this), _name(std::move(name)), _life(std::make_shared<char>(0)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return ActiveLoop::RequireScenes().CreateObject(std::move(name), parent);
}

void SceneObject::layer(int value) {
    // The check comes first, so a rejected value leaves the old layer in place.
    if (value < 0 || value > 31) {
        throw std::out_of_range("layer " + std::to_string(value) + " of \"" + path() + "\" is not in 0..31");
    }
    _layer = value;
}

bool SceneObject::activeInHierarchy() const {
    // Starts at the object itself and stops at the first inactive one. In A/B/C with only B
    // inactive, A is active while B and C are not.
    for (const Transform* t = &_transform; t; t = t->parent()) {
        if (!t->sceneObject()._activeSelf) {
            return false;
        }
    }
    return true;
}

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value) {
        return;
    }
    // Must be read before the flag changes, because the manager compares it with the state
    // afterwards.
    const bool wasActive = activeInHierarchy();
    _activeSelf = value;
    internal::SceneManagerAccess::OnActiveChanged(*_manager, *this, wasActive);
}

Scene* SceneObject::scene() const {
    return _scene;
}

std::string SceneObject::path() const {
    std::string out = _name;
    for (const Transform* t = _transform.parent(); t; t = t->parent()) {
        // Parents are put in front one by one: "C", then "B/C", then "A/B/C".
        out = t->sceneObject().name() + "/" + out;
    }
    return out;
}

Behaviour& SceneObject::AddComponent(std::unique_ptr<Behaviour> behaviour) {
    if (!behaviour) {
        throw std::invalid_argument("AddComponent: no behaviour given");
    }
    // typeid on the object itself gives its most derived type, not Behaviour.
    const TypeInfo* type = internal::FindRegisteredType(typeid(*behaviour));
    return AddBehaviour(std::move(behaviour), type);
}

Behaviour& SceneObject::AddComponent(std::string_view typeName) {
    const TypeInfo& type = TypeRegistry::instance().Get(typeName);
    std::unique_ptr<Reflectable> made = type.Create();
    auto* behaviour = dynamic_cast<Behaviour*>(made.get());
    if (!behaviour) {
        throw std::invalid_argument("AddComponent: \"" + std::string(typeName) +
                                    "\" is not a behaviour type");
    }
    // Released only after the cast has succeeded; until then made owns the object and frees it if
    // the throw above is taken.
    made.release();
    return AddBehaviour(std::unique_ptr<Behaviour>(behaviour), &type);
}

Behaviour& SceneObject::AddBehaviour(std::unique_ptr<Behaviour> behaviour, const TypeInfo* type) {
    if (_destroyed) {
        throw std::logic_error("AddComponent: \"" + _name + "\" is destroyed");
    }
    Behaviour& added = *behaviour;
    // These fields are filled in before OnBehaviourAdded, since Awake may run inside that call and
    // use them.
    added._sceneObject = this;
    added._type = type;
    added._executionOrder = type ? type->executionOrder() : 0;
    _behaviours.push_back(std::move(behaviour));
    // Makes results remembered by CachedComponentInParent stale, so lookups from Awake already see
    // the new behaviour.
    _transform.Restamp();
    internal::SceneManagerAccess::OnBehaviourAdded(*_manager, added);
    return added;
}

Behaviour* SceneObject::GetComponent(std::string_view typeName) const {
    // An unknown name gives null here, while AddComponent throws. Behaviours without a registered
    // type are not found by name, and IsA lets a base type's name match too.
    const TypeInfo* wanted = TypeRegistry::instance().Find(typeName);
    if (!wanted) {
        return nullptr;
    }
    for (const auto& behaviour : _behaviours) {
        if (!behaviour->_destroyed && behaviour->_type && behaviour->_type->IsA(*wanted)) {
            return behaviour.get();
        }
    }
    return nullptr;
}

int SceneObject::SendMessage(const std::string& message) {
    if (!activeInHierarchy()) {
        return 0;
    }
    int handled = 0;
    // Snapshot: a handler may add components or children.
    std::vector<Behaviour*> receivers;
    for (const auto& behaviour : _behaviours) {
        receivers.push_back(behaviour.get());
    }
    std::vector<SceneObject*> children;
    for (int i = 0; i < _transform.childCount(); ++i) {
        children.push_back(&_transform.GetChild(i)->sceneObject());
    }
    for (Behaviour* behaviour : receivers) {
        if (!behaviour->_destroyed && behaviour->HandleMessage(message)) {
            ++handled;
        }
    }
    for (SceneObject* child : children) {
        if (!child->_destroyed) {
            // The child tests its own activity and returns 0 if inactive. Two handlers here and
            // one in a child give 3.
            handled += child->SendMessage(message);
        }
    }
    return handled;
}

} // namespace Quillon
