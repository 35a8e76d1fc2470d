#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// Everything that runs once per fixed physics step, in schedule order.
class FixedStepSystems final : public InjectableFeature {
public:
    explicit FixedStepSystems(Contexts& contexts);
};

} // namespace Quillon
