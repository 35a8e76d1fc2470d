/*
 * Registers ParamSignal for reflection as a Signal with one extra field.
 */
#include "game/Features/Signals/ParamSignal.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ParamSignal, base<Signal>(), field("param", &ParamSignal::param))

} // namespace Quillon
