// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/Feature.h"

namespace Quillon {

class Contexts;

// Destroys the Input context's one-pass entities and removes its one-pass components, in the
// cleanup phase of the pass it runs in.
class InputCleanupSystems final : public Feature {
public:
    explicit InputCleanupSystems(Contexts& contexts);
};

} // namespace Quillon
