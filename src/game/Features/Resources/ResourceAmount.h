#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quillon {

// Resource amounts are 32-bit and stop at the limits instead of wrapping: an overflow never turns
// a large balance negative or a large debt positive.
inline int SaturatedAmount(std::int64_t amount) {
    return static_cast<int>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// `amount` + `change`, saturated. The change is 64-bit so that negating any int stays exact.
inline int AddToAmount(int amount, std::int64_t change) {
    return SaturatedAmount(std::int64_t{amount} + change);
}

} // namespace Quillon
