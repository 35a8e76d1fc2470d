#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Handles save requests near the end of the fixed-step tree, so a request raised earlier in the
// same pass is written in that pass.
class SaveSystem final : public InjectableFeature {
public:
    explicit SaveSystem(Contexts& contexts);
};

} // namespace Quillon
