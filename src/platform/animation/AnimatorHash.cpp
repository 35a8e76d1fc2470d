/*
 * Hashes names to int identifiers and records each in a process-wide table for turning identifiers
 * back into text.
 */
#include "platform/animation/AnimatorHash.h"

#include <cstdint>
#include <unordered_map>

namespace Quillon {
namespace {

std::unordered_map<int, std::string>& Names() {
    static std::unordered_map<int, std::string> names;
    return names;
}

} // namespace

int AnimatorHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended into the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    const int id = static_cast<int>(hash);
    auto& names = Names();
    // Skips building a string when the name is already stored; for colliding names the latest
    // replaces the earlier.
    if (auto it = names.find(id); it == names.end() || it->second != name) {
        names.insert_or_assign(id, std::string(name));
    }
    return id;
}

std::string AnimatorHashName(int hash) {
    const auto& names = Names();
    if (auto it = names.find(hash); it != names.end()) {
        return it->second;
    }
    return "#" + std::to_string(hash);
}

} // namespace Quillon
