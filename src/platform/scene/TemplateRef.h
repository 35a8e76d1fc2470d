#pragma once

#include "platform/reflect/ValueType.h"

#include <string>

namespace Quillon {

class SceneObject;

// A template asset (assets/templates/<Name>.json) named by a designer field: {"template": "<Name>"}.
// Instantiate(ref) makes a copy of it in the scene.
class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }
    bool empty() const { return _name.empty(); }
    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const TemplateRef&) const = default;

    // The loaded template (loaded once by the active SceneManager's assets); throws when missing.
    SceneObject& get() const;

private:
    std::string _name;
};

namespace internal {

class TemplateRefValueType final : public TemplateRefType {
public:
    TemplateRefValueType() : TemplateRefType(ValueKind::TemplateRef, typeid(TemplateRef)) {}
    void Copy(void* destination, const void* source) const override {
        *static_cast<TemplateRef*>(destination) = *static_cast<const TemplateRef*>(source);
    }
    const std::string& GetName(const void* reference) const override {
        return static_cast<const TemplateRef*>(reference)->name();
    }
    void SetName(void* reference, std::string name) const override {
        *static_cast<TemplateRef*>(reference) = TemplateRef(std::move(name));
    }
};

} // namespace internal

template <>
struct ValueTraits<TemplateRef> {
    static const ValueType& Get() {
        static const internal::TemplateRefValueType type;
        return type;
    }
};

} // namespace Quillon
