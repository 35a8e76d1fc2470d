// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/Feature.h"

namespace Quillon {

class Contexts;

// Destroys the Meta context's one-pass entities and removes its one-pass components, in the
// cleanup phase of the pass it runs in.
class MetaCleanupSystems final : public Feature {
public:
    explicit MetaCleanupSystems(Contexts& contexts);
};

} // namespace Quillon
