/*
 * Interns names in one registry built on first use: an id is the name's place in the deque plus
 * one. Entries are never removed, so ids and the references NameOf returns stay good.
 */
#include "platform/render/ShaderProperties.h"

#include <deque>
#include <unordered_map>

namespace Quillon {

namespace {
struct PropertyRegistry {
    // A deque keeps the names in place as it grows: the map's keys view them.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;
};

PropertyRegistry& Registry() {
    static PropertyRegistry registry;
    return registry;
}
} // namespace

int ShaderProperties::PropertyToID(std::string_view name) {
    PropertyRegistry& registry = Registry();
    if (auto found = registry.ids.find(name); found != registry.ids.end()) {
        return found->second;
    }
    const std::string& stored = registry.names.emplace_back(name);
    // Counted after the append: the first name gets id 1 and NameOf finds it at index 0.
    const int id = static_cast<int>(registry.names.size());
    // The key must view the stored copy, as the caller's characters may not outlive this call.
    registry.ids.emplace(stored, id);
    return id;
}

const std::string& ShaderProperties::NameOf(int id) {
    static const std::string none;
    const PropertyRegistry& registry = Registry();
    if (id < 1 || id > static_cast<int>(registry.names.size())) {
        return none;
    }
    return registry.names[static_cast<std::size_t>(id - 1)];
}

} // namespace Quillon
