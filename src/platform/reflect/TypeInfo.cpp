/*
 * Holds the registered types and answers lookups of their fields, methods, enum entries and
 * instances. Registration fills each TypeInfo with its own members and at most the type_info of
 * one base; inherited members are worked out lazily and cached, since bases may register later.
 * Each inherited entry wraps the base's accessor or invoker in a pointer conversion, so callers
 * always pass `self` as the type they asked. Registration therefore has to be complete before the
 * first lookup of fields or inherited methods.
 */
#include "platform/reflect/TypeInfo.h"

#include "platform/reflect/Reflect.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Quillon {

TypeInfo::TypeInfo(std::string name, TypeCategory category, const std::type_info& cppType)
    : _name(std::move(name)), _category(category), _cppType(cppType) {}

// Null both for a type without a declared base and for one whose base is not registered;
// BuildFields tells the two apart through _baseType.
const TypeInfo* TypeInfo::base() const {
    return _baseType ? TypeRegistry::instance().Find(*_baseType) : nullptr;
}

// Comparing addresses is enough because the registry keeps a single TypeInfo object per registered
// name.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base()) {
        if (type == &other) {
            return true;
        }
    }
    return false;
}

void TypeInfo::SetBase(const std::type_info& base, std::function<void*(void*)> toBase) {
    _baseType = &base;
    _toBase = std::move(toBase);
}

void TypeInfo::BuildFields() const {
    // Built on first use: the base may register after this type (static initialisation order).
    _fields.clear();
    if (_baseType) {
        const TypeInfo* baseInfo = base();
        if (!baseInfo) {
            // Thrown before _fieldsBuilt is set, so a later call tries the build again.
            throw std::logic_error("type \"" + _name + "\": its base class is not registered");
        }
        for (const FieldInfo& field : baseInfo->fields()) {
            auto toBase = _toBase;
            // The conversions nest. With C deriving from B and B from A, C's entry for a field of
            // A converts C to B, then calls B's entry, which converts B to A and reads the
            // address.
            FieldInfo inherited = field;
            _fields.emplace_back(field.name(), field.type(),
                                 [toBase, inherited](void* self) { return inherited.Address(toBase(self)); });
        }
    }
    for (const FieldInfo& field : _ownFields) {
        _fields.push_back(field);
    }
    // From here on the list is fixed: a later AddField or SetBase would not show up in it, and
    // pointers returned by FindField stay valid.
    _fieldsBuilt = true;
}

const std::vector<FieldInfo>& TypeInfo::fields() const {
    if (!_fieldsBuilt) {
        BuildFields();
    }
    return _fields;
}

// Base fields come first in the list, so if a base and a derived type use the same field name, the
// base's is found.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const FieldInfo& field : fields()) {
        if (field.name() == name) {
            return &field;
        }
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    // Own methods are searched before inherited ones, so a derived type's method hides a base's of
    // the same name.
    for (const MethodInfo& method : _ownMethods) {
        if (method.name() == name) {
            return &method;
        }
    }
    if (!_methodsBuilt) {
        // Built on first use, like the fields: the base may register after this type.
        _inheritedMethods.clear();
        for (const TypeInfo* type = base(); type != nullptr; type = type->base()) {
            for (const MethodInfo& method : type->_ownMethods) {
                std::vector<const TypeInfo*> chain; // this type's bases down to `type`
                // For a method of A looked up on C (C derives from B, B from A), the chain is {C,
                // B}: the invoker applies C's conversion, then B's, and reaches the A pointer that
                // the method needs.
                for (const TypeInfo* step = this; step != type; step = step->base()) {
                    chain.push_back(step);
                }
                MethodInfo inherited = method;
                _inheritedMethods.emplace_back(method.name(), [chain, inherited](void* self) {
                    for (const TypeInfo* step : chain) {
                        self = step->_toBase(self);
                    }
                    inherited.Invoke(self);
                });
            }
        }
        _methodsBuilt = true;
    }
    // Filled from the nearest base outwards, so the nearest base's method wins.
    for (const MethodInfo& method : _inheritedMethods) {
        if (method.name() == name) {
            return &method;
        }
    }
    return nullptr;
}

std::unique_ptr<Reflectable> TypeInfo::Create() const {
    if (!_factory) {
        throw std::logic_error("type \"" + _name + "\" cannot be created (abstract or not a component)");
    }
    return _factory();
}

// Types not derived from Reflectable have no _self and give null, as does an object of another
// type.
void* TypeInfo::Self(Reflectable& object) const {
    return _self ? _self(object) : nullptr;
}

const EnumEntry* TypeInfo::FindEnumEntry(std::string_view name) const {
    for (const EnumEntry& entry : _enumEntries) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// When two enumerators share a value, the one listed first in the registration is returned.
const EnumEntry* TypeInfo::FindEnumEntry(std::int64_t value) const {
    for (const EnumEntry& entry : _enumEntries) {
        if (entry.value == value) {
            return &entry;
        }
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::instance() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, TypeCategory category, const std::type_info& cppType) {
    if (_byName.count(name)) {
        // During static initialisation nothing can catch this, so a duplicate name ends the
        // program at startup.
        throw std::logic_error("type \"" + name + "\" is registered twice");
    }
    // Each TypeInfo is allocated on its own so its address survives growth of _types; both maps,
    // the returned reference and the method chains rely on that.
    auto info = std::make_unique<TypeInfo>(name, category, cppType);
    TypeInfo& added = *info;
    _types.push_back(std::move(info));
    _byName[name] = &added;
    _byType[std::type_index(cppType)] = &added;
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& cppType) const {
    auto it = _byType.find(std::type_index(cppType));
    return it == _byType.end() ? nullptr : it->second;
}

const TypeInfo& TypeRegistry::Get(std::string_view name) const {
    if (const TypeInfo* info = Find(name)) {
        return *info;
    }
    throw std::runtime_error("unknown type \"" + std::string(name) + "\"");
}

std::vector<const TypeInfo*> TypeRegistry::types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& type : _types) {
        out.push_back(type.get());
    }
    return out;
}

void TypeRegistry::SetExecutionOrder(std::string_view name, int order) {
    auto it = _byName.find(std::string(name));
    if (it == _byName.end()) {
        throw std::runtime_error("unknown type \"" + std::string(name) + "\"");
    }
    it->second->executionOrder(order);
}

namespace internal {

std::string UnqualifiedName(std::string_view name) {
    // The search for "::" stops at the template arguments, whose own qualifiers must stay:
    // "game::Range<math::Vec>" has the head "game::Range" and yields "Range<math::Vec>".
    const std::string_view head = name.substr(0, name.find('<'));
    const auto colon = head.rfind("::");
    std::string_view tail = colon == std::string_view::npos ? name : name.substr(colon + 2);
    while (!tail.empty() && tail.front() == ' ') {
        tail.remove_prefix(1);
    }
    return std::string(tail);
}

void RegisterEnumNames(TypeInfo& info, std::string_view names, const std::vector<std::int64_t>& values) {
    std::size_t index = 0;
    // For "Zombie, BigZombie" the first pass cuts at the comma at 6 and removes 7 characters; the
    // second trims " BigZombie", finds no comma and stops. Splitting on commas requires plain
    // enumerator names as arguments.
    while (!names.empty() && index < values.size()) {
        const auto comma = names.find(',');
        std::string_view name = names.substr(0, comma);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\n')) {
            name.remove_prefix(1);
        }
        while (!name.empty() && (name.back() == ' ' || name.back() == '\n')) {
            name.remove_suffix(1);
        }
        info.AddEnumEntry({std::string(name), values[index++]});
        if (comma == std::string_view::npos) {
            break;
        }
        names.remove_prefix(comma + 1);
    }
}

std::string TypeNameOf(const std::type_info& type) {
    if (const TypeInfo* info = TypeRegistry::instance().Find(type)) {
        return info->name();
    }
    int status = 0;
    // With a null buffer the demangler allocates the result with malloc, so it is copied into a
    // string and then released with free, which accepts null after a failure. In that case the raw
    // type name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return UnqualifiedName(name);
}

} // namespace internal
} // namespace Quillon
