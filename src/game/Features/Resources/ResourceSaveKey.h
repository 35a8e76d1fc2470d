#pragma once

#include "game/Common/Storage/SaveKeys.h"
#include "game/Features/Resources/ResourceType.h"

#include <string>

namespace Quillon {

// "qln.resource.Coin": the stored banked amount of one resource type.
inline std::string ResourceSaveKey(ResourceType type) {
    return std::string(SaveKeys::resource) + "." + ToString(type);
}

} // namespace Quillon
