// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ListenersComponent.h"

namespace Quillon {

class IAnyCurrentSkinListener;

// The IAnyCurrentSkinListener listeners registered on an entity, in registration order.
struct AnyCurrentSkinListenerComponent final : ListenersComponent<IAnyCurrentSkinListener> {};

} // namespace Quillon
