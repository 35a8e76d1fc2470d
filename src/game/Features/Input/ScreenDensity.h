#pragma once

#include "platform/input/Screen.h"

#include <algorithm>

namespace Quillon {

// Dots per inch for gestures: screens that report less than 72 (or nothing) count as 72, so a
// gesture is never measured against a zero or absurdly small density.
inline constexpr float kMinimumGestureDpi = 72.0f;

inline float GestureDpi() {
    return std::max(kMinimumGestureDpi, Screen::dpi());
}

} // namespace Quillon
