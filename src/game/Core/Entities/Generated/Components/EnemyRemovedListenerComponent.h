// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ListenersComponent.h"

namespace Quillon {

class IEnemyRemovedListener;

// The IEnemyRemovedListener listeners registered on an entity, in registration order.
struct EnemyRemovedListenerComponent final : ListenersComponent<IEnemyRemovedListener> {};

} // namespace Quillon
