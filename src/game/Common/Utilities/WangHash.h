/*
 * Declares a seeded hash over one int or a span of ints, with unseeded static forms beside it.
 */
#pragma once

#include "game/Common/Utilities/HashFunction.h"

#include <cstdint>

namespace Quillon {

// The published 32-bit Wang hash, seeded.
class WangHash : public HashFunction {
public:
    // Stores the mixed seed, not the argument itself.
    explicit WangHash(std::uint32_t seedValue) : seed(Mix(seedValue)) {}

    using HashFunction::GetHash;
    std::uint32_t GetHash(std::span<const int> data) const override;
    // Gives the same result as a span holding just this int.
    std::uint32_t GetHash(int data) const override { return Mix(static_cast<std::uint32_t>(data) ^ seed); }
    static std::uint32_t GetHashOfInt(int x) { return Mix(static_cast<std::uint32_t>(x)); }

    static std::uint32_t Mix(std::uint32_t x);

    std::uint32_t seed;
};

} // namespace Quillon
