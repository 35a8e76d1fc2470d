// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/Feature.h"

namespace Quillon {

class Contexts;

// The 15 event systems of the Meta context, in delivery order: each calls the listeners of one
// event mark once per pass. Run once per rendered frame.
class MetaEventSystems final : public Feature {
public:
    explicit MetaEventSystems(Contexts& contexts);
};

} // namespace Quillon
