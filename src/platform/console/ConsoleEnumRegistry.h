#pragma once

#include "platform/console/ConsoleTypeName.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quillon {

// The names by which console arguments name enum values; enums have no names of their own in C++.
class ConsoleEnumRegistry {
public:
    struct Names {
        std::string typeName;
        std::vector<std::pair<std::string, std::int64_t>> values; // in the order given
    };

    template <class E>
    void Register(const std::vector<std::pair<std::string, E>>& names) {
        static_assert(std::is_enum_v<E>, "RegisterEnum needs an enum type");
        Names entry{ConsoleTypeName(typeid(E)), {}};
        for (const auto& [name, value] : names) {
            entry.values.emplace_back(name, static_cast<std::int64_t>(value));
        }
        _enums[typeid(E)] = std::move(entry);
    }

    const Names* Find(std::type_index type) const {
        auto found = _enums.find(type);
        return found == _enums.end() ? nullptr : &found->second;
    }

private:
    std::unordered_map<std::type_index, Names> _enums;
};

} // namespace Quillon
