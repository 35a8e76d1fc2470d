/*
 * Folds a span of ints into one 32-bit value, mixing after each element so that order counts.
 */
#include "game/Common/Utilities/WangHash.h"

namespace Quillon {

std::uint32_t WangHash::Mix(std::uint32_t x) {
    // Unsigned arithmetic wraps modulo 2^32, so overflow is well defined.
    x = (x ^ 61u ^ (x >> 16)) * 9u;
    x = x ^ (x >> 4);
    x = x * 0x27D4EB2Du;
    x = x ^ (x >> 15);
    return x;
}

std::uint32_t WangHash::GetHash(std::span<const int> data) const {
    std::uint32_t hash = seed;
    for (const int element : data) {
        hash = Mix(hash ^ static_cast<std::uint32_t>(element));
    }
    return hash;
}

} // namespace Quillon
