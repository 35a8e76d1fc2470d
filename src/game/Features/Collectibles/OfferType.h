/*
 * Lists the kinds of offer as explicitly numbered 32-bit values.
 */
#pragma once

#include <cstdint>

namespace Quillon {

enum class OfferType : std::int32_t {
    None = 0,
    Present = 1,
    NoAds = 2,
    Shop = 3,
    ChestRoom = 4,
    DefenderShop = 5,
};

} // namespace Quillon
