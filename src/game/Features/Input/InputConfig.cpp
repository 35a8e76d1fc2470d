/*
 * Describes the input settings to the reflection system, with the two nested structs registered
 * separately from the config that holds them.
 */
#include "game/Features/Input/InputConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

// The strings are independent of the member names, so renaming a member does not change its
// registered name.
QUILLON_REFLECT_STRUCT(Joystic, field("size", &Joystic::size), field("dragSize", &Joystic::dragSize))
QUILLON_REFLECT_STRUCT(Swipe, field("time", &Swipe::time), field("minDistance", &Swipe::minDistance),
                       field("maxDistance", &Swipe::maxDistance))
QUILLON_REFLECT(InputConfig, field("isMultiTouchEnabled", &InputConfig::isMultiTouchEnabled),
                field("joystic", &InputConfig::joystic), field("swipe", &InputConfig::swipe),
                field("inputQueueSize", &InputConfig::inputQueueSize),
                field("inputQueueTime", &InputConfig::inputQueueTime))

InputConfig::~InputConfig() = default;

} // namespace Quillon
