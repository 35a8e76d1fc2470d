#include "game/Common/Storage/SecureInt.h"

#include "platform/app/Random.h"

#include <bit>

namespace Quillon {

namespace {
// 32 bits from two 16-bit draws: the engine's random range tops out at a signed int.
std::uint32_t NewMask() {
    const auto high = static_cast<std::uint32_t>(Random::Range(0, 1 << 16));
    const auto low = static_cast<std::uint32_t>(Random::Range(0, 1 << 16));
    return (high << 16) | low;
}
} // namespace

SecureInt::SecureInt(int value) : _mask(NewMask()), _masked(std::bit_cast<std::uint32_t>(value) ^ _mask) {}

SecureInt& SecureInt::operator=(int value) {
    _masked = std::bit_cast<std::uint32_t>(value) ^ _mask;
    return *this;
}

int SecureInt::Value() const {
    return std::bit_cast<int>(_masked ^ _mask);
}

} // namespace Quillon
