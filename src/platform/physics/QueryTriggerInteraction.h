#pragma once

namespace Quillon {

// Whether a query reports trigger colliders. UseGlobal follows the world's queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

} // namespace Quillon
