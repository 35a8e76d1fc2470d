#pragma once

#include <cstdint>

namespace Quillon {

// A source of uniform unsigned 32-bit numbers and the usual ways to use them.
class RandomNumberGenerator {
public:
    virtual ~RandomNumberGenerator() = default;

    virtual std::uint32_t Next() = 0;

    float Value();                     // Next() × 2^-32, in [0, 1)
    int Range(int min, int max);       // min + Next() mod (max − min); min + Next() when max equals min
    float Range(float min, float max); // (max − min) × Next() × 2^-32 + min
};

} // namespace Quillon
