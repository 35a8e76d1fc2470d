/*
 * Registers ItemType for reflection, with no fields of its own.
 */
#include "game/Common/Utilities/ItemType.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ItemType)

} // namespace Quillon
