// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ListenersComponent.h"

namespace Quillon {

class IAnyGameResultListener;

// The IAnyGameResultListener listeners registered on an entity, in registration order.
struct AnyGameResultListenerComponent final : ListenersComponent<IAnyGameResultListener> {};

} // namespace Quillon
