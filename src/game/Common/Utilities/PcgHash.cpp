/*
 * Mixes two integers into one 32-bit hash over three rounds. A single integer is paired with 0, so
 * hashing 7 and hashing the pair 7, 0 give the same result.
 */
#include "game/Common/Utilities/PcgHash.h"

#include <stdexcept>

namespace Quillon {

namespace {
// The arithmetic right shift of the value read as a signed integer.
std::uint32_t ShiftRightSigned(std::uint32_t value, int bits) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(value) >> bits);
}
} // namespace

std::uint32_t PcgHash::Hash(int i, int j) {
    std::uint32_t a = static_cast<std::uint32_t>(i);
    std::uint32_t b = static_cast<std::uint32_t>(j);
    for (int round = 0; round < 3; ++round) {
        const std::uint32_t mixedA = (a ^ 0xCAFEBABEu) + (b ^ 0xFACEB00Cu);
        // The signed shift copies the top bit into the vacated places, so for a negative value
        // this differs from a plain rotation.
        a = ShiftRightSigned(mixedA, 9) ^ (mixedA << 23);
        // Uses the a just computed, so the two halves cannot be swapped without changing every
        // hash.
        const std::uint32_t mixedB = (0xDEADBEEFu ^ a) + (b ^ 0x8BADF00Du);
        b = ShiftRightSigned(mixedB, 27) ^ (mixedB << 5);
    }
    return b ^ a;
}

std::uint32_t PcgHash::GetHash(std::span<const int> data) const {
    if (data.empty()) {
        throw std::invalid_argument("PcgHash::GetHash: no data to hash");
    }
    return data.size() == 1 ? Hash(data[0], 0) : Hash(data[0], data[1]);
}

} // namespace Quillon
