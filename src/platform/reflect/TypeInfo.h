#pragma once

#include "platform/reflect/Reflectable.h"
#include "platform/reflect/ValueType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Quillon {

enum class TypeCategory {
    Component, // a Reflectable made by name (behaviours)
    Config,    // a ConfigAsset
    Struct,    // a nested plain value
    Enum,
};

// One designer field: its name, its value type and where it lives in an object.
class FieldInfo {
public:
    using Accessor = std::function<void*(void* self)>;

    FieldInfo(std::string name, const ValueType& type, Accessor accessor)
        : _name(std::move(name)), _type(&type), _accessor(std::move(accessor)) {}

    const std::string& name() const { return _name; }
    const ValueType& type() const { return *_type; }
    // `self` points at the object as the type that lists this field (TypeInfo::Self).
    void* Address(void* self) const { return _accessor(self); }
    const void* Address(const void* self) const { return _accessor(const_cast<void*>(self)); }

private:
    std::string _name;
    const ValueType* _type;
    Accessor _accessor;
};

// A designer-callable method without arguments (the target of designer-bound actions).
class MethodInfo {
public:
    using Invoker = std::function<void(void* self)>;
    MethodInfo(std::string name, Invoker invoker) : _name(std::move(name)), _invoker(std::move(invoker)) {}
    const std::string& name() const { return _name; }
    // `self` points at the object as the type that lists this method (TypeInfo::Self).
    void Invoke(void* self) const { _invoker(self); }

private:
    std::string _name;
    Invoker _invoker;
};

struct EnumEntry {
    std::string name;
    std::int64_t value;
};

// A registered type: name, category, factory, designer fields (its base's first), execution order.
class TypeInfo {
public:
    TypeInfo(std::string name, TypeCategory category, const std::type_info& cppType);

    const std::string& name() const { return _name; }
    TypeCategory category() const { return _category; }
    const std::type_info& cppType() const { return _cppType; }
    const TypeInfo* base() const;
    // True when this type is `other` or derives from it (through registered bases).
    bool IsA(const TypeInfo& other) const;

    const std::vector<FieldInfo>& fields() const;
    const FieldInfo* FindField(std::string_view name) const;
    // The method by that name on this type or a registered base; null when there is none.
    // The returned method takes `self` as this type (it converts to the base itself).
    const MethodInfo* FindMethod(std::string_view name) const;

    // Behaviours run in ascending order; ties in creation order. Default 0.
    int executionOrder() const { return _executionOrder; }
    void executionOrder(int order) { _executionOrder = order; }

    bool canCreate() const { return bool(_factory); }
    // A new default instance (Component and Config types); throws for abstract or plain types.
    std::unique_ptr<Reflectable> Create() const;
    // The object as a pointer of this type, for FieldInfo::Address; null when it is not one.
    void* Self(Reflectable& object) const;
    const void* Self(const Reflectable& object) const { return Self(const_cast<Reflectable&>(object)); }

    const std::vector<EnumEntry>& enumEntries() const { return _enumEntries; }
    const EnumEntry* FindEnumEntry(std::string_view name) const;
    const EnumEntry* FindEnumEntry(std::int64_t value) const;

    // --- registration (the builder in Reflect.h) ---
    void AddField(FieldInfo field) { _ownFields.push_back(std::move(field)); }
    void AddMethod(MethodInfo method) { _ownMethods.push_back(std::move(method)); }
    void SetFactory(std::function<std::unique_ptr<Reflectable>()> factory) { _factory = std::move(factory); }
    void SetSelf(std::function<void*(Reflectable&)> self) { _self = std::move(self); }
    // `toBase` converts a pointer to this type into a pointer to the base type.
    void SetBase(const std::type_info& base, std::function<void*(void*)> toBase);
    void AddEnumEntry(EnumEntry entry) { _enumEntries.push_back(std::move(entry)); }

private:
    void BuildFields() const;

    std::string _name;
    TypeCategory _category;
    const std::type_info& _cppType;
    std::vector<FieldInfo> _ownFields;
    std::vector<MethodInfo> _ownMethods;
    std::function<std::unique_ptr<Reflectable>()> _factory;
    std::function<void*(Reflectable&)> _self;
    const std::type_info* _baseType = nullptr;
    std::function<void*(void*)> _toBase;
    std::vector<EnumEntry> _enumEntries;
    int _executionOrder = 0;
    mutable std::vector<FieldInfo> _fields;
    mutable bool _fieldsBuilt = false;
    mutable std::vector<MethodInfo> _inheritedMethods;
    mutable bool _methodsBuilt = false;
};

// Every registered type, by name and by C++ type. Types register themselves during static
// initialisation (QUILLON_REFLECT in their .cpp).
class TypeRegistry {
public:
    static TypeRegistry& instance();

    // Registers a type; a second registration of the same name throws.
    TypeInfo& Add(std::string name, TypeCategory category, const std::type_info& cppType);

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& cppType) const;
    // Throws std::runtime_error "unknown type "<name>"" when absent.
    const TypeInfo& Get(std::string_view name) const;
    std::vector<const TypeInfo*> types() const; // registration order

    // The registry setting for a type's execution order; throws for unknown names.
    void SetExecutionOrder(std::string_view name, int order);

private:
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
};

template <class T>
const TypeInfo* TypeOf() {
    return TypeRegistry::instance().Find(typeid(T));
}

} // namespace Quillon
