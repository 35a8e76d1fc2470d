#pragma once

#include "game/Core/Loop/InjectableFeature.h"

namespace Quillon {

class Contexts;

// The camera rig's per-frame systems: drags steer the zoom target.
class CameraSystems final : public InjectableFeature {
public:
    explicit CameraSystems(Contexts& contexts);
};

} // namespace Quillon
