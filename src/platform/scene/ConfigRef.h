/*
 * Gives designer fields a shared, possibly empty handle to a configuration asset, and describes
 * that handle to the reflection code. ConfigRefValueType works on untyped pointers, which must
 * point to a ConfigRef of the same T, and ValueTraits supplies the descriptor for each T.
 */
#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/reflect/ValueType.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Quillon {

// A shared configuration asset named by a designer field: {"config": "<Name>"}. Every reference to
// the same name shares one instance, loaded once.
// (T may still be incomplete here: a configuration may refer to its own type.)
template <class T>
class ConfigRef {
public:
    ConfigRef() = default;
    ConfigRef(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}

    // Null when the reference is empty, whereas -> and * throw.
    T* get() const { return _asset.get(); }
    const std::shared_ptr<T>& shared() const { return _asset; }
    explicit operator bool() const { return _asset != nullptr; }
    T* operator->() const { return &checked(); }
    T& operator*() const { return checked(); }
    // Compares identity, not content: two assets with equal fields are still different, and two
    // empty references are equal.
    bool operator==(const ConfigRef& other) const { return _asset == other._asset; }

private:
    T& checked() const {
        if (!_asset) {
            throw std::logic_error("the configuration reference is empty");
        }
        return *_asset;
    }

    std::shared_ptr<T> _asset;
};

namespace internal {

template <class T>
class ConfigRefValueType final : public ConfigRefType {
public:
    ConfigRefValueType() : ConfigRefType(ValueKind::ConfigRef, typeid(ConfigRef<T>)) {
        // Checked in this constructor and not in ConfigRef itself, because T has to be complete
        // only here.
        static_assert(std::is_base_of_v<ConfigAsset, T>, "ConfigRef: T must derive from ConfigAsset");
    }
    void Copy(void* destination, const void* source) const override {
        *static_cast<ConfigRef<T>*>(destination) = *static_cast<const ConfigRef<T>*>(source);
    }
    const std::type_info& targetType() const override { return typeid(T); }
    std::string targetName() const override { return TypeNameOf(typeid(T)); }
    // Null empties the reference and counts as success. An asset of another type gives false and
    // leaves the old value in place.
    bool Assign(void* reference, std::shared_ptr<Reflectable> asset) const override {
        auto& ref = *static_cast<ConfigRef<T>*>(reference);
        if (!asset) {
            ref = ConfigRef<T>();
            return true;
        }
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (!typed) {
            return false;
        }
        ref = ConfigRef<T>(std::move(typed));
        return true;
    }
    std::shared_ptr<Reflectable> Get(const void* reference) const override {
        return static_cast<const ConfigRef<T>*>(reference)->shared();
    }
};

} // namespace internal

template <class T>
struct ValueTraits<ConfigRef<T>> {
    static const ValueType& Get() {
        // One descriptor per T, built on the first call, so its address stays the same for the
        // whole run.
        static const internal::ConfigRefValueType<T> type;
        return type;
    }
};

} // namespace Quillon
