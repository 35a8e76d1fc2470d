// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ListenersComponent.h"

namespace Quillon {

class IAnyCurrentZoneListener;

// The IAnyCurrentZoneListener listeners registered on an entity, in registration order.
struct AnyCurrentZoneListenerComponent final : ListenersComponent<IAnyCurrentZoneListener> {};

} // namespace Quillon
