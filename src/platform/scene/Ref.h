/*
 * Pairs a plain pointer with a weak hold on the target's life token, so a reference never keeps
 * its target alive but can tell when it is gone. LifeTokenOf picks the token when a Ref is made,
 * and get checks it on each access. RefValueType lets the reflection code copy, set and read such
 * fields without knowing T.
 */
#pragma once

#include "platform/reflect/ValueType.h"
#include "platform/scene/Behaviour.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Quillon {

// A reference to a scene object, a transform or a behaviour that notices its target's destruction:
// it then reads as empty, and -> throws instead of touching freed memory. Designer fields of this
// type load from {"ref": "<id>"} (SceneObject, Transform) and {"ref": "<id>", "component": "<Type>"}.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);
    Ref(T& target) : Ref(&target) {}

    // The plain pointer is not cleared when the target dies, so it must be read only behind this
    // check.
    T* get() const { return _target.expired() ? nullptr : _raw; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    // Compares what the references read as now: two whose different targets were both destroyed
    // are equal, and both equal null.
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void Reset() {
        _target.reset();
        _raw = nullptr;
    }

private:
    T& checked() const {
        T* target = get();
        if (!target) {
            throw std::logic_error("the referenced object is missing or was destroyed");
        }
        return *target;
    }

    std::weak_ptr<char> _target;
    T* _raw = nullptr;
};

namespace internal {

// Finds the token that ends with the target. The caller keeps only a weak pointer to the result.
template <class T>
std::shared_ptr<char> LifeTokenOf(T& target) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return target.lifeToken();
    } else if constexpr (std::is_same_v<T, Transform>) {
        // A transform is watched through its object's token, so the reference empties together
        // with the object.
        return target.sceneObject().lifeToken();
    } else if constexpr (std::is_base_of_v<Behaviour, T>) {
        return target.lifeToken();
    } else {
        // An interface implemented by behaviours.
        auto* behaviour = dynamic_cast<Behaviour*>(&target);
        if (!behaviour) {
            throw std::logic_error("Ref: the target is not a scene object, transform or behaviour");
        }
        return behaviour->lifeToken();
    }
}

template <class T>
class RefValueType final : public ReferenceType {
public:
    // Chooses the kind: SceneObject and Transform are found by object alone, any other T as a
    // component.
    static constexpr bool kObject = std::is_same_v<T, SceneObject> || std::is_same_v<T, Transform>;

    RefValueType()
        : ReferenceType(kObject ? ValueKind::ObjectRef : ValueKind::ComponentRef, typeid(Ref<T>)) {}

    void Copy(void* destination, const void* source) const override {
        *static_cast<Ref<T>*>(destination) = *static_cast<const Ref<T>*>(source);
    }
    const std::type_info& targetType() const override { return typeid(T); }
    std::string targetName() const override { return TypeNameOf(typeid(T)); }

    // Null empties the reference and returns true. A target of the wrong type returns false and
    // leaves the reference as it was.
    bool Assign(void* reference, Reflectable* target) const override {
        auto& ref = *static_cast<Ref<T>*>(reference);
        if (!target) {
            ref.Reset();
            return true;
        }
        if constexpr (std::is_same_v<T, Transform>) {
            // For a transform the target passed in is its scene object, and Get hands back the
            // object in the same way, so a value from Get can be given to Assign.
            auto* object = dynamic_cast<SceneObject*>(target);
            if (!object) {
                return false;
            }
            ref = Ref<T>(&object->transform());
        } else {
            // The dynamic cast also reaches an interface that the target implements beside
            // Reflectable.
            T* typed = dynamic_cast<T*>(target);
            if (!typed) {
                return false;
            }
            ref = Ref<T>(typed);
        }
        return true;
    }

    Reflectable* Get(const void* reference) const override {
        T* target = static_cast<const Ref<T>*>(reference)->get();
        if (!target) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, Transform>) {
            return &target->sceneObject();
        } else {
            return dynamic_cast<Reflectable*>(target);
        }
    }
};

} // namespace internal

template <class T>
Ref<T>::Ref(T* target) : _raw(target) {
    // A null target leaves the token empty, which get treats as expired, so the reference reads as
    // null.
    if (target) {
        _target = internal::LifeTokenOf(*target);
    }
}

template <class T>
struct ValueTraits<Ref<T>> {
    static const ValueType& Get() {
        static const internal::RefValueType<T> type;
        return type;
    }
};

} // namespace Quillon
