#pragma once

#include "platform/ui/Graphic.h"

namespace Quillon {

// An invisible touch area: draws nothing, receives pointer hits like any graphic.
class BlankControl final : public Graphic {};

} // namespace Quillon
