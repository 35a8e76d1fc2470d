// Instantiate: deep copies of objects and templates, with references inside the copy remapped.

#include "platform/scene/SceneManager.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

// Copies one object with its behaviours, then recurses into its children, recording each original
// and its copy in the map for the later remapping. Copies are created as templates, which keeps
// IsLive false while the tree is incomplete; Instantiate clears the flag.
SceneObject& SceneManager::CloneTree(const SceneObject& original,
                                     std::unordered_map<const Reflectable*, Reflectable*>& map) {
    SceneObject& copy = NewObject(original._name, true);
    map[&original] = &copy;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._entityLink = {};
    copy._transform._localPosition = original._transform._localPosition;
    copy._transform._localRotation = original._transform._localRotation;
    copy._transform._localScale = original._transform._localScale;
    // The local values were written straight into the fields, so the transform has to be
    // invalidated by hand.
    copy._transform.Invalidate();
    for (const auto& behaviour : original._behaviours) {
        // Behaviours already destroyed are left out; those merely waiting for a deferred destroy
        // are copied.
        if (behaviour->_destroyed) {
            continue;
        }
        const TypeInfo* type = behaviour->_type;
        if (!type || !type->canCreate()) {
            throw std::logic_error("Instantiate: " + behaviour->ToString() +
                                   " cannot be copied: its type is not registered with a factory");
        }
        std::unique_ptr<Reflectable> made = type->Create();
        auto* clone = dynamic_cast<Behaviour*>(made.get());
        made.release();
        std::unique_ptr<Behaviour> owned(clone);
        // References are copied as they are and still point into the original tree until Remap has
        // run.
        for (const FieldInfo& field : type->fields()) {
            field.type().Copy(field.Address(type->Self(*clone)), field.Address(type->Self(*behaviour)));
        }
        clone->_enabled = behaviour->_enabled;
        map[behaviour.get()] = clone;
        copy.AddBehaviour(std::move(owned), type);
    }
    for (int i = 0; i < original._transform.childCount(); ++i) {
        SceneObject& child = CloneTree(original._transform.GetChild(i)->sceneObject(), map);
        // The child is complete before it is attached, and goes last, so siblings keep their
        // order.
        child._transform.AttachTo(&copy._transform, copy._transform.childCount());
    }
    return copy;
}

namespace {

// Redirects the references inside one value, descending through lists and structs. If the original
// has a child B, a field pointing to B ends up at B's copy, while a reference to an object outside
// the tree is not in the map and stays. A list of structs is followed element by element, then
// field by field.
void Remap(const ValueType& type, void* value,
           const std::unordered_map<const Reflectable*, Reflectable*>& map) {
    switch (type.kind()) {
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
        const auto& reference = static_cast<const ReferenceType&>(type);
        Reflectable* target = reference.Get(value);
        // A null reference is treated like one that is not in the map.
        auto it = target ? map.find(target) : map.end();
        if (it != map.end()) {
            reference.Assign(value, it->second);
        }
        return;
    }
    case ValueKind::List: {
        const auto& list = static_cast<const ListType&>(type);
        const ValueKind element = list.element().kind();
        // Lists whose elements cannot contain a reference are skipped whole instead of being
        // walked.
        if (element != ValueKind::ObjectRef && element != ValueKind::ComponentRef &&
            element != ValueKind::List && element != ValueKind::Struct) {
            return;
        }
        for (std::size_t i = 0; i < list.Size(value); ++i) {
            Remap(list.element(), list.At(value, i), map);
        }
        return;
    }
    case ValueKind::Struct: {
        if (const TypeInfo* info = static_cast<const StructType&>(type).info()) {
            for (const FieldInfo& field : info->fields()) {
                Remap(field.type(), field.Address(value), map);
            }
        }
        return;
    }
    default:
        return;
    }
}

} // namespace

// Builds the copy completely, then places it, then activates it, so Awake sees remapped references
// and the final parent. Because cloning ends before attaching, the parent may even lie inside the
// original without the copy including itself.
SceneObject& SceneManager::Instantiate(const SceneObject& original, Transform* parent, bool startInactive) {
    if (original._destroyed) {
        throw std::logic_error("Instantiate: the original \"" + original._name + "\" is destroyed");
    }
    // Checked before cloning, so this failure leaves nothing to undo.
    if (!parent && !_activeScene) {
        throw std::logic_error("Instantiate \"" + original._name + "\": no scene is loaded");
    }
    std::unordered_map<const Reflectable*, Reflectable*> map;
    SceneObject* copyPointer = nullptr;
    try {
        copyPointer = &CloneTree(original, map);
    } catch (...) {
        for (auto& [from, to] : map) {
            if (auto* object = dynamic_cast<SceneObject*>(to); object && !object->transform().parent()) {
                FreeObject(*object);
            }
        }
        throw;
    }
    SceneObject& copy = *copyPointer;
    // References into the copied tree point into the copy; those leaving it stay as they were.
    for (auto& [from, to] : map) {
        auto* behaviour = dynamic_cast<Behaviour*>(to);
        if (!behaviour) {
            continue;
        }
        // Not checked for null: CloneTree has already refused behaviours without a type.
        const TypeInfo* type = behaviour->_type;
        for (const FieldInfo& field : type->fields()) {
            Remap(field.type(), field.Address(type->Self(*behaviour)), map);
        }
    }
    if (startInactive) {
        // Written directly rather than through SetActive, as the copy has not been placed yet;
        // ActivateTree then finds an inactive root.
        copy._activeSelf = false;
    }
    std::vector<SceneObject*> tree;
    CollectTree(copy, tree, false);
    // The template flag must be gone before ActivateTree, which acts only on live objects.
    for (SceneObject* member : tree) {
        member->_isTemplate = false;
    }
    if (parent) {
        copy._transform.AttachTo(parent, parent->childCount());
        SetScene(copy, parent->sceneObject()._scene);
        // A copy placed under a template becomes part of that template and is not activated.
        if (parent->sceneObject()._isTemplate) {
            for (SceneObject* member : tree) {
                member->_isTemplate = true;
            }
        }
        copy._transform.Invalidate();
    } else {
        AttachRoot(copy, _activeScene);
    }
    ActivateTree(copy);
    return copy;
}

SceneObject& SceneManager::Instantiate(const SceneObject& original, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent, bool startInactive) {
    // Placed before activation, so Awake sees the final pose.
    SceneObject& copy = Instantiate(original, parent, true);
    copy.transform().SetPositionAndRotation(position, rotation);
    // An original that was itself inactive gives an inactive copy, just as in the overload without
    // a pose.
    if (!startInactive && original._activeSelf) {
        copy.SetActive(true);
    }
    return copy;
}

// Resolves the name through this manager's own assets, whereas TemplateRef::get goes through the
// active manager.
SceneObject& SceneManager::Instantiate(const TemplateRef& original, Transform* parent, bool startInactive) {
    return Instantiate(_assets->GetTemplate(original.name()), parent, startInactive);
}

SceneObject& SceneManager::Instantiate(const TemplateRef& original, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent, bool startInactive) {
    return Instantiate(_assets->GetTemplate(original.name()), position, rotation, parent, startInactive);
}

// The free versions have no startInactive, so a copy that is live and active has run Awake and
// OnEnable before they return. Use the member function to set something up first.
SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return ActiveLoop::RequireScenes().Instantiate(original, parent);
}

SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return ActiveLoop::RequireScenes().Instantiate(original, position, rotation, parent);
}

SceneObject& Instantiate(const TemplateRef& original, Transform* parent) {
    return ActiveLoop::RequireScenes().Instantiate(original, parent);
}

SceneObject& Instantiate(const TemplateRef& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return ActiveLoop::RequireScenes().Instantiate(original, position, rotation, parent);
}

// Returns the template itself, not a copy, so changes made through it affect later instances. The
// name is looked up in the active manager's assets on each call, and nothing is kept in the
// reference.
SceneObject& TemplateRef::get() const {
    if (_name.empty()) {
        throw std::logic_error("TemplateRef: no template is set");
    }
    return ActiveLoop::RequireScenes().assets().GetTemplate(_name);
}

} // namespace Quillon
