/*
 * Registers the resource types and the Resource fields for reflection and turns a type into its
 * name; ToString relies on FindName and throws where that finds none.
 */
#include "game/Features/Resources/ResourceType.h"

#include "game/Features/Resources/Resource.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>
#include <string>

// Designers set these on pickups: {"resourceType": "Coin", "amount": 5}.
QUILLON_REFLECT_ENUM(Quillon::ResourceType, Coin, Key, Gem)
QUILLON_REFLECT_STRUCT(Quillon::Resource, field("resourceType", &Quillon::Resource::resourceType),
                       field("amount", &Quillon::Resource::amount))

namespace Quillon {

const char* FindName(ResourceType type) {
    switch (type) {
    case ResourceType::Coin:
        // The names are also part of the save keys, so changing one would leave the amount stored
        // under the old key unread.
        return "Coin";
    case ResourceType::Key:
        return "Key";
    case ResourceType::Gem:
        return "Gem";
    }
    return nullptr;
}

const char* ToString(ResourceType type) {
    if (const char* name = FindName(type)) {
        return name;
    }
    throw std::invalid_argument("unknown resource type " + std::to_string(static_cast<int>(type)));
}

} // namespace Quillon
