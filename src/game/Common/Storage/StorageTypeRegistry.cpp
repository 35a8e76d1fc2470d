/*
 * Keeps one process-wide list of storable types, found by name or by C++ type. Add checks both
 * indexes before it changes anything, so a refused registration leaves the list as it was.
 */
#include "game/Common/Storage/StorageTypeRegistry.h"

#include "platform/di/TypeName.h"

namespace Quillon {

StorageTypeRegistry& StorageTypeRegistry::Instance() {
    static StorageTypeRegistry registry;
    return registry;
}

void StorageTypeRegistry::Add(Entry entry) {
    const Entry* byName = FindByName(entry.name);
    auto typeIt = _byType.find(entry.type);
    const Entry* byType = typeIt == _byType.end() ? nullptr : typeIt->second;
    // Both indexes point at the same Entry objects, so equal pointers mean this exact pair is
    // known. The first converters stay and the new ones are dropped.
    if (byName != nullptr && byName == byType) {
        return;
    }
    if (byName != nullptr) {
        throw StorageError("storage types: the name \"" + entry.name + "\" is already registered for " +
                           TypeName(byName->type) + ", cannot register it for " + TypeName(entry.type));
    }
    if (byType != nullptr) {
        throw StorageError("storage types: " + TypeName(entry.type) + " is already registered as \"" +
                           byType->name + "\", cannot register it again as \"" + entry.name + "\"");
    }
    // Each Entry has its own allocation, so the pointers in both maps stay valid when _entries
    // grows.
    auto owned = std::make_unique<Entry>(std::move(entry));
    _byName.emplace(owned->name, owned.get());
    _byType.emplace(owned->type, owned.get());
    _entries.push_back(std::move(owned));
}

const StorageTypeRegistry::Entry* StorageTypeRegistry::FindByName(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

const StorageTypeRegistry::Entry* StorageTypeRegistry::FindByType(const std::type_info& type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

} // namespace Quillon
