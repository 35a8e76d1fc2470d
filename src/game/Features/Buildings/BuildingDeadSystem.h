#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/Buildings/BuildingAttackers.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// A building that died: its counts go to zero, a hideout leaves its sector's alive list (which
// wakes the defeat check), and every enemy whose target has fallen is released.
class BuildingDeadSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit BuildingDeadSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> buildings) override;

private:
    static void LeaveAliveHideouts(GameEntity& hideout);

    BuildingAttackers _attackers;
};

} // namespace Quillon
