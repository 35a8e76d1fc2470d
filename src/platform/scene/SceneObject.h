#pragma once

#include "platform/reflect/Reflectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Quillon {

class Scene;
class SceneManager;
class TypeInfo;

// An object of a scene: name, layer, tag, activation, a transform and an ordered list of
// behaviours. Made and owned by the SceneManager (Create, Instantiate, scene loads); Destroy
// removes it at the end of the frame.
class SceneObject : public Reflectable {
public:
    SceneObject(SceneManager& manager, std::string name);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A new empty, active object in the active scene (or under `parent`).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return _name; }
    void name(std::string value) { _name = std::move(value); }
    int layer() const { return _layer; }
    void layer(int value); // 0..31
    const std::string& tag() const { return _tag; }
    void tag(std::string value) { _tag = std::move(value); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    int instanceId() const { return _instanceId; }
    // The scene it belongs to; null for a template.
    Scene* scene() const;
    SceneManager& manager() const { return *_manager; }
    bool isTemplate() const { return _isTemplate; }
    bool isDestroyed() const { return _destroyPending || _destroyed; }
    // "Root/Child/Object"
    std::string path() const;

    // Adds a new T (Awake/OnEnable at once when the object is in a scene and active).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // Adds a behaviour made elsewhere (its registered type is looked up by its C++ type).
    Behaviour& AddComponent(std::unique_ptr<Behaviour> behaviour);
    // Adds a behaviour of a registered type by name; throws for unknown names.
    Behaviour& AddComponent(std::string_view typeName);

    std::size_t componentCount() const { return _behaviours.size(); }
    Behaviour& GetComponentAt(std::size_t index) const { return *_behaviours[index]; }

    // Lookups by C++ type (dynamic_cast, so base classes and interfaces match), in component order.
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const; // appends
    // This object, then its parents; inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    // GetComponentInParent<T>(true), remembered until this object or one above it is re-parented,
    // gains a behaviour or loses one (Transform::hierarchyStamp): for lookups repeated on every
    // query. One type is remembered at a time.
    template <class T>
    T* CachedComponentInParent() const;
    // This object and its descendants, depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    Behaviour* GetComponent(std::string_view typeName) const;

    // Calls HandleMessage(name) on every behaviour of this object and of its active descendants,
    // depth first, in component order. Returns how many handled it; no receiver is fine.
    int SendMessage(const std::string& name);

    // An optional link to an ECS entity (or anything else the game binds to the object).
    const std::any& entityLink() const { return _entityLink; }
    void entityLink(std::any value) { _entityLink = std::move(value); }

    const std::shared_ptr<char>& lifeToken() const { return _life; }

private:
    friend class SceneManager;
    friend class Transform;
    friend class Behaviour;

    Behaviour& AddBehaviour(std::unique_ptr<Behaviour> behaviour, const TypeInfo* type);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    SceneManager* _manager;
    Transform _transform;
    std::string _name;
    std::string _tag = "Untagged";
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::shared_ptr<char> _life;
    std::any _entityLink;
    Scene* _scene = nullptr; // of the root; kept on every object of the tree
    int _layer = 0;
    int _instanceId = 0;
    bool _activeSelf = true;
    bool _isTemplate = false;
    bool _destroyPending = false;
    bool _destroyed = false;
    struct ParentLookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;
        std::uint64_t stamp = 0;
    };
    mutable ParentLookup _parentLookup;
};

namespace internal {
const TypeInfo* FindRegisteredType(const std::type_info& type);
}

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "AddComponent: T must derive from Behaviour");
    auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *behaviour;
    AddBehaviour(std::move(behaviour), internal::FindRegisteredType(typeid(T)));
    return added;
}

template <class T>
T* SceneObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return const_cast<Transform*>(&_transform);
    } else if constexpr (std::is_final_v<T>) {
        // A final type is found by its registered type alone: the interface asks for rect
        // transforms and canvases many times a frame, and dynamic_cast compares type names.
        static const TypeInfo* wanted = nullptr;
        if (wanted == nullptr) {
            wanted = internal::FindRegisteredType(typeid(T));
        }
        for (const auto& behaviour : _behaviours) {
            if (behaviour->_destroyed) {
                continue;
            }
            if (wanted != nullptr && behaviour->_type != nullptr) {
                if (behaviour->_type == wanted) {
                    return static_cast<T*>(behaviour.get());
                }
            } else if (T* found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    } else {
        for (const auto& behaviour : _behaviours) {
            if (behaviour->_destroyed) {
                continue;
            }
            if (T* found = dynamic_cast<T*>(behaviour.get())) {
                return found;
            }
        }
        return nullptr;
    }
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
    if constexpr (std::is_same_v<T, Transform>) {
        out.push_back(const_cast<Transform*>(&_transform));
    } else {
        for (const auto& behaviour : _behaviours) {
            if (behaviour->_destroyed) {
                continue;
            }
            if (T* found = dynamic_cast<T*>(behaviour.get())) {
                out.push_back(found);
            }
        }
    }
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    GetComponents(out);
    return out;
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &_transform; t; t = t->parent()) {
        const SceneObject& object = t->sceneObject();
        if (!includeInactive && !object.activeInHierarchy()) {
            continue;
        }
        if (T* found = object.GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::CachedComponentInParent() const {
    if (_parentLookup.type != &typeid(T) || _parentLookup.stamp != _transform.hierarchyStamp()) {
        _parentLookup.found = GetComponentInParent<T>(true);
        _parentLookup.type = &typeid(T);
        _parentLookup.stamp = _transform.hierarchyStamp();
    }
    return static_cast<T*>(_parentLookup.found);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = &_transform; t; t = t->parent()) {
        const SceneObject& object = t->sceneObject();
        if (includeInactive || object.activeInHierarchy()) {
            object.GetComponents(out);
        }
    }
    return out;
}

template <class T>
void SceneObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    GetComponents(out);
    for (int i = 0; i < _transform.childCount(); ++i) {
        if (firstOnly && !out.empty()) {
            return;
        }
        _transform.GetChild(i)->sceneObject().CollectInChildren(out, includeInactive, firstOnly);
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* Behaviour::GetComponent() const {
    return _sceneObject->GetComponent<T>();
}

template <class T>
T* Behaviour::GetComponentInParent(bool includeInactive) const {
    return _sceneObject->GetComponentInParent<T>(includeInactive);
}

template <class T>
std::vector<T*> Behaviour::GetComponentsInChildren(bool includeInactive) const {
    return _sceneObject->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Quillon
