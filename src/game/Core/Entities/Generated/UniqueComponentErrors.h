// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ContextInfo.h"
#include "platform/ecs/EcsException.h"

namespace Quillon {

// A unique component set through the context while an entity already holds it.
EcsException UniqueComponentAlreadySetError(const ContextInfo& context, int index);
// A unique component read or removed through the context while no entity holds it.
EcsException UniqueComponentMissingError(const ContextInfo& context, int index, const char* action);

} // namespace Quillon
