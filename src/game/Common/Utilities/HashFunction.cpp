/*
 * Derives hashes for two or three integers and turns a hash into a float or a ranged integer. The
 * fixed-argument overloads pack their arguments into an array and call the virtual span overload,
 * so the derived class decides the mixing.
 */
#include "game/Common/Utilities/HashFunction.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace Quillon {

std::uint32_t HashFunction::GetHash(int x, int y) const {
    const int data[] = {x, y};
    return GetHash(std::span<const int>(data));
}

std::uint32_t HashFunction::GetHash(int x, int y, int z) const {
    const int data[] = {x, y, z};
    return GetHash(std::span<const int>(data));
}

float HashFunction::ToUnit(std::uint32_t hash) {
    // In float the top 128 hashes round up to 1, outside the promised [0, 1).
    const float value = static_cast<float>(static_cast<double>(hash) * 0x1p-32);
    return value < 1.f ? value : std::nextafter(1.f, 0.f);
}

int HashFunction::ToRange(int min, int max, std::uint32_t hash) {
    // Widened to 64 bits because max − min can exceed an int: from -2000000000 to 2000000000 it is
    // 4000000000.
    const std::int64_t span = static_cast<std::int64_t>(max) - min;
    if (span == 0) {
        throw std::invalid_argument("HashFunction::Range: the range [" + std::to_string(min) + ", " +
                                    std::to_string(max) + ") is empty");
    }
    // For min 3, max 8 and hash 12, the remainder 12 % 5 is 2, giving 5.
    return static_cast<int>(min + static_cast<std::int64_t>(hash) % span);
}

float HashFunction::ToRange(float min, float max, std::uint32_t hash) {
    return (max - min) * ToUnit(hash) + min;
}

} // namespace Quillon
