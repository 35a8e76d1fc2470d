#pragma once

#include <cstdint>
#include <span>

namespace Quillon {

// A deterministic hash of integers, for seeded choices that must come out the same on every run
// (the random level order rests on it). All arithmetic is on wrapping unsigned 32-bit integers.
class HashFunction {
public:
    virtual ~HashFunction() = default;

    virtual std::uint32_t GetHash(std::span<const int> data) const = 0;
    virtual std::uint32_t GetHash(int data) const = 0;
    std::uint32_t GetHash(int x, int y) const;
    std::uint32_t GetHash(int x, int y, int z) const;

    // hash × 2^-32, in [0, 1).
    float Value(std::span<const int> data) const { return ToUnit(GetHash(data)); }
    float Value(int data) const { return ToUnit(GetHash(data)); }
    float Value(int x, int y) const { return ToUnit(GetHash(x, y)); }
    float Value(int x, int y, int z) const { return ToUnit(GetHash(x, y, z)); }

    // min + hash mod (max − min), in [min, max). Throws std::invalid_argument when max equals min.
    int Range(int min, int max, std::span<const int> data) const { return ToRange(min, max, GetHash(data)); }
    int Range(int min, int max, int data) const { return ToRange(min, max, GetHash(data)); }
    int Range(int min, int max, int x, int y) const { return ToRange(min, max, GetHash(x, y)); }
    int Range(int min, int max, int x, int y, int z) const { return ToRange(min, max, GetHash(x, y, z)); }

    // (max − min) × hash × 2^-32 + min.
    float Range(float min, float max, std::span<const int> data) const {
        return ToRange(min, max, GetHash(data));
    }
    float Range(float min, float max, int data) const { return ToRange(min, max, GetHash(data)); }
    float Range(float min, float max, int x, int y) const { return ToRange(min, max, GetHash(x, y)); }
    float Range(float min, float max, int x, int y, int z) const {
        return ToRange(min, max, GetHash(x, y, z));
    }

    // Shared with RandomNumberGenerator.
    static float ToUnit(std::uint32_t hash);
    static int ToRange(int min, int max, std::uint32_t hash);
    static float ToRange(float min, float max, std::uint32_t hash);
};

} // namespace Quillon
