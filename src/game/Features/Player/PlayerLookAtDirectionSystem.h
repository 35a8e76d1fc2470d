#pragma once

#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;

// Every fixed step the player faces the zoom-out look-at point, world up as up. With the point on
// the player or straight above or below it there is no such rotation: the player keeps its own.
class PlayerLookAtDirectionSystem final : public IExecuteSystem {
public:
    explicit PlayerLookAtDirectionSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
