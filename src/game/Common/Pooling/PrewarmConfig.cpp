/*
 * Registers the pool warm-up list for designer data under names that may differ from the members:
 * "template", a C++ keyword, maps to templateObject.
 */
#include "game/Common/Pooling/PrewarmConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT_STRUCT(Prewarm, field("template", &Prewarm::templateObject), field("count", &Prewarm::count),
                       field("changeParentOnDisable", &Prewarm::changeParentOnDisable))
QUILLON_REFLECT(PrewarmConfig, field("list", &PrewarmConfig::list))

PrewarmConfig::~PrewarmConfig() = default;

} // namespace Quillon
