#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The touch input of the frame: first in the variable-step tree, so every later system sees this
// frame's pointer.
class InputSystems final : public InjectableFeature {
public:
    explicit InputSystems(Contexts& contexts);
};

} // namespace Quillon
