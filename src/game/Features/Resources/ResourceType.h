#pragma once

#include <cstdint>

namespace Quillon {

// Walks over all resource types take them in this order.
enum class ResourceType : std::int32_t {
    Coin = 0,
    Key = 1,
    Gem = 2,
};

} // namespace Quillon
