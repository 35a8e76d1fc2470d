/*
 * Lists the depth-test comparisons for reflection, in the order the enum declares them.
 */
#include "platform/ui/CompareFunction.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(CompareFunction, Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual,
                     GreaterEqual, Always)

} // namespace Quillon
