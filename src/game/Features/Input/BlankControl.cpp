/*
 * Registers the control for reflection, exposing its raycastTarget field.
 */
#include "game/Features/Input/BlankControl.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(BlankControl, field("raycastTarget", &BlankControl::_raycastTarget))

} // namespace Quillon
