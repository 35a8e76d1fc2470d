#pragma once

#include "game/Common/Utilities/RandomNumberGenerator.h"

#include <cstdint>

namespace Quillon {

// Marsaglia's 32-bit xorshift (13, 17, 5). A seed of 0 stays 0 for ever.
class XorShift : public RandomNumberGenerator {
public:
    explicit XorShift(std::uint32_t seed) : state(seed) {}

    std::uint32_t Next() override {
        std::uint32_t s = state;
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        state = s;
        return s;
    }

    std::uint32_t state;
};

} // namespace Quillon
