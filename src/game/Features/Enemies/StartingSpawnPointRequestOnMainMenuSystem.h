#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/GameState/EnterGameStateSystem.h"
#include "platform/ecs/Group.h"

namespace Quillon {

// Holds the starting spawn points for the main menu. Nothing spawns on the main menu: entering it
// takes no action, and SpawnEnemiesSystem accepts requests only in Gameplay.
class StartingSpawnPointRequestOnMainMenuSystem final : public EnterGameStateSystem {
public:
    explicit StartingSpawnPointRequestOnMainMenuSystem(Contexts& contexts);

protected:
    void OnEnter(GameState previous) override;

private:
    Group<GameEntity>& _startingSpawnPoints;
};

} // namespace Quillon
