#pragma once

#include "game/Features/Resources/ResourceType.h"

#include <cstdint>

namespace Quillon {

// An amount of one currency; a plain value, copied, never shared.
struct Resource {
    ResourceType resourceType = ResourceType::Coin;
    std::int32_t amount = 0;

    bool operator==(const Resource&) const = default;
};

} // namespace Quillon
