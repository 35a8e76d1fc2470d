#pragma once

#include <cstdint>

namespace Quillon {

// An int that never sits in memory as itself: it is kept masked with a mask of its own, drawn from
// the engine's random source when the instance is made, and unmasked on every read. A copy draws
// its own mask, so two instances holding one value differ in memory.
class SecureInt {
public:
    SecureInt() : SecureInt(0) {}
    SecureInt(int value); // NOLINT: stands in for an int
    SecureInt(const SecureInt& other) : SecureInt(other.Value()) {}
    SecureInt& operator=(const SecureInt& other) { return *this = other.Value(); }
    SecureInt& operator=(int value);

    int Value() const;
    operator int() const { return Value(); } // NOLINT: reads like an int

    // The bits as stored; only for checks that the value is really masked.
    std::uint32_t masked() const { return _masked; }

private:
    std::uint32_t _mask;
    std::uint32_t _masked;
};

} // namespace Quillon
