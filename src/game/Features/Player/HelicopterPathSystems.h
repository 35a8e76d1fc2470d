#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The helicopter's route: take-off on entering play, its stops, the flight on after a sector
// change and the stage starts along the way.
class HelicopterPathSystems final : public InjectableFeature {
public:
    explicit HelicopterPathSystems(Contexts& contexts);
};

} // namespace Quillon
