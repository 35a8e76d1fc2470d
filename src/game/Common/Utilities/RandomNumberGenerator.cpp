/*
 * Shapes the raw numbers of a derived generator with HashFunction's conversions, using one Next()
 * per call.
 */
#include "game/Common/Utilities/RandomNumberGenerator.h"

#include "game/Common/Utilities/HashFunction.h"

namespace Quillon {

float RandomNumberGenerator::Value() {
    return HashFunction::ToUnit(Next());
}

int RandomNumberGenerator::Range(int min, int max) {
    const std::uint32_t next = Next();
    // ToRange throws on an empty range, so that case is answered here; the unsigned sum wraps
    // instead of overflowing.
    if (max == min) {
        return static_cast<int>(static_cast<std::uint32_t>(min) + next);
    }
    return HashFunction::ToRange(min, max, next);
}

float RandomNumberGenerator::Range(float min, float max) {
    return HashFunction::ToRange(min, max, Next());
}

} // namespace Quillon
