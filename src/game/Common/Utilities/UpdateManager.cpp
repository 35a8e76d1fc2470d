/*
 * Registers UpdateManager with reflection; its behaviour is inline in the header.
 */
#include "game/Common/Utilities/UpdateManager.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(UpdateManager)

} // namespace Quillon
