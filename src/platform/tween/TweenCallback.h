#pragma once

#include <functional>

namespace Quillon {

using TweenCallback = std::function<void()>;

} // namespace Quillon
