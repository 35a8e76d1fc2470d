#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Everything that runs once per rendered frame, in schedule order. Listeners hear changes only
// here, near the end, through the generated event systems.
class VariableStepSystems final : public InjectableFeature {
public:
    explicit VariableStepSystems(Contexts& contexts);
};

} // namespace Quillon
