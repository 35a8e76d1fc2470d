/*
 * Numbers the enemy kinds from zero without gaps, because EnemyTally indexes its array with them.
 */
#pragma once

#include <cstdint>

namespace Quillon {

enum class EnemyType : std::int32_t {
    Zombie = 0,
    BigZombie = 1,
};

} // namespace Quillon
