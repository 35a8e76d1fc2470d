/*
 * Registers the two flag asset types for reflection, exposing the `list` of active flags by name.
 */
#include "game/Common/UI/Widgets/Flags.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ScriptableFlag)
QUILLON_REFLECT(ActiveFlags, field("list", &ActiveFlags::list))

ScriptableFlag::~ScriptableFlag() = default;
ActiveFlags::~ActiveFlags() = default;

} // namespace Quillon
