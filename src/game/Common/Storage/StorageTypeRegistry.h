#pragma once

#include "game/Common/Storage/StorageError.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Quillon {

// The object types the store can write and read back, each under the name its envelopes carry.
// A stored envelope is resolved only through this list: a name nobody registered is an error,
// never a type looked up or loaded by what the file says.
class StorageTypeRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        // The value as a JSON object text.
        std::function<std::string(const std::any& value)> toJson;
        // A value from that text; throws when the text does not describe one.
        std::function<std::any(const std::string& json)> fromJson;
    };

    static StorageTypeRegistry& Instance();

    // Registers T under `name`. Registering the same pair again is allowed (so a registration can
    // sit in an installer that runs on every restart); another type under a taken name, or a second
    // name for a type, throws StorageError.
    template <class T>
    void Register(std::string name, std::function<std::string(const T&)> toJson,
                  std::function<T(const std::string&)> fromJson) {
        Add(Entry{
            std::move(name), typeid(T),
            [toJson = std::move(toJson)](const std::any& value) {
                return toJson(std::any_cast<const T&>(value));
            },
            [fromJson = std::move(fromJson)](const std::string& json) { return std::any(fromJson(json)); }});
    }

    const Entry* FindByName(std::string_view name) const;
    const Entry* FindByType(const std::type_info& type) const;

private:
    void Add(Entry entry);

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<std::string, Entry*> _byName;
    std::unordered_map<std::type_index, Entry*> _byType;
};

} // namespace Quillon
