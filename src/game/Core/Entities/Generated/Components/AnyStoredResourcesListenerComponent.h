// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ListenersComponent.h"

namespace Quillon {

class IAnyStoredResourcesListener;

// The IAnyStoredResourcesListener listeners registered on an entity, in registration order.
struct AnyStoredResourcesListenerComponent final : ListenersComponent<IAnyStoredResourcesListener> {};

} // namespace Quillon
