/*
 * Hashes ints by folding each one into a running state, with two rounds of WangHash::Mix per
 * element.
 */
#include "game/Common/Utilities/WangDoubleHash.h"

#include "game/Common/Utilities/WangHash.h"

namespace Quillon {

std::uint32_t WangDoubleHash::DoubleMix(std::uint32_t x) {
    return WangHash::Mix(WangHash::Mix(x));
}

std::uint32_t WangDoubleHash::GetHash(std::span<const int> data) const {
    // An empty span returns the seed unchanged.
    std::uint32_t hash = seed;
    for (const int element : data) {
        hash = DoubleMix(hash ^ static_cast<std::uint32_t>(element));
    }
    return hash;
}

} // namespace Quillon
