// Generated from src/game/Core/Entities/catalogue.json by tools/ecsgen/ecsgen.py: do not edit by hand.
#pragma once

#include "platform/ecs/ListenersComponent.h"

namespace Quillon {

class IAttackingListener;

// The IAttackingListener listeners registered on an entity, in registration order.
struct AttackingListenerComponent final : ListenersComponent<IAttackingListener> {};

} // namespace Quillon
