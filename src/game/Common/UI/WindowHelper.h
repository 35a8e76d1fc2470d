#pragma once

#include "platform/scene/Ref.h"

namespace Quillon {

class Behaviour;
class Window;

// The window a helper behaviour belongs to: the nearest Window on the objects above it (its own
// object too when `includeSelf`).
Window* FindHelperWindow(const Behaviour& helper, bool includeSelf);

} // namespace Quillon
