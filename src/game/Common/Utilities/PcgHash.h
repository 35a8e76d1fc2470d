#pragma once

#include "game/Common/Utilities/HashFunction.h"

#include <cstdint>

namespace Quillon {

// A stateless hash of one or two integers in the style of the PCG family.
class PcgHash : public HashFunction {
public:
    using HashFunction::GetHash;
    // Hashes data[0], or data[0] and data[1] when there are more; throws std::invalid_argument when empty.
    std::uint32_t GetHash(std::span<const int> data) const override;
    std::uint32_t GetHash(int data) const override { return Hash(data, 0); }

    static std::uint32_t Hash(int i, int j);
};

} // namespace Quillon
