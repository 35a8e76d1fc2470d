/*
 * Registers Item for reflection with its one designer field, "type".
 */
#include "game/Common/Utilities/Item.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(Item, field("type", &Item::type))

} // namespace Quillon
