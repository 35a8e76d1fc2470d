#pragma once

#include <array>
#include <cstdint>

namespace Quillon {

// Walks over all resource types take them in this order.
enum class ResourceType : std::int32_t {
    Coin = 0,
    Key = 1,
    Gem = 2,
};

inline constexpr std::array<ResourceType, 3> kResourceTypes = {ResourceType::Coin, ResourceType::Key,
                                                               ResourceType::Gem};

// The enumeration name: "Coin", "Key", "Gem"; nullptr for a number outside the enumeration.
const char* FindName(ResourceType type);
// The same, but a number outside the enumeration throws std::invalid_argument.
const char* ToString(ResourceType type);

} // namespace Quillon
