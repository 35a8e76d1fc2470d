#pragma once

#include "game/Common/Utilities/HashFunction.h"

#include <cstdint>

namespace Quillon {

// The Wang hash with every mix applied twice in a row.
class WangDoubleHash : public HashFunction {
public:
    explicit WangDoubleHash(std::uint32_t seedValue) : seed(DoubleMix(seedValue)) {}

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::span<const int> data) const override;
    std::uint32_t GetHash(int data) const override {
        return DoubleMix(static_cast<std::uint32_t>(data) ^ seed);
    }
    static std::uint32_t GetHashOfInt(int x) { return DoubleMix(static_cast<std::uint32_t>(x)); }

    static std::uint32_t DoubleMix(std::uint32_t x);

    std::uint32_t seed;
};

} // namespace Quillon
