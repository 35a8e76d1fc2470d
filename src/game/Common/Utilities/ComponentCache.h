#pragma once

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

#include <any>
#include <typeindex>
#include <unordered_map>

namespace Quillon {

// Remembers, per object and component type, what the object answered, so hot paths (pooled
// interface objects) never search an object's components twice. A cached "none" stays none; a
// cached component that has been destroyed since is looked up again, never handed out.
class ComponentCache {
public:
    template <class T>
    T* GetComponent(const SceneObject& obj) {
        auto& components = _cache[obj.instanceId()];
        if (auto it = components.find(typeid(T)); it != components.end()) {
            if (it->second.none) {
                return nullptr;
            }
            if (T* component = std::any_cast<const Ref<T>&>(it->second.component).get()) {
                return component;
            }
        }
        return GetAndCacheComponent<T>(obj);
    }

    template <class T>
    void CacheComponent(const SceneObject& obj) {
        GetAndCacheComponent<T>(obj);
    }

    template <class T>
    void CacheComponent(const SceneObject& obj, T* component) {
        Entry& entry = _cache[obj.instanceId()][typeid(T)];
        entry.none = component == nullptr;
        entry.component = Ref<T>(component);
    }

    // Asks the object again and caches its answer.
    template <class T>
    T* GetAndCacheComponent(const SceneObject& obj) {
        T* component = obj.GetComponent<T>();
        CacheComponent<T>(obj, component);
        return component;
    }

private:
    struct Entry {
        std::any component; // Ref<T>
        bool none = false;
    };

    std::unordered_map<int, std::unordered_map<std::type_index, Entry>> _cache;
};

} // namespace Quillon
