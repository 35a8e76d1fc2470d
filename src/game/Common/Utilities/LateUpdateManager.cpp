/*
 * Registers LateUpdateManager for reflection, with no designer fields.
 */
#include "game/Common/Utilities/LateUpdateManager.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(LateUpdateManager)

} // namespace Quillon
