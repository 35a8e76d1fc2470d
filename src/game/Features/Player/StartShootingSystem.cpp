/*
 * Opens a burst by setting Shooting and the first Shoot request together; ShootingSystem's timer
 * asks for the later shots.
 */
#include "game/Features/Player/StartShootingSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace Quillon {

StartShootingSystem::StartShootingSystem(Contexts& contexts) : _contexts(contexts) {}

void StartShootingSystem::Inject(DiContainer& container) {
    _playerConfig = &container.Resolve<PlayerConfig>();
}

void StartShootingSystem::Execute() {
    GameEntity* player = _contexts.game->playerEntity();
    if (player == nullptr || !InGameplay(_contexts)) {
        return;
    }
    // A negative setting counts as 0, and so does a missing barrel rotation below, so a maximum of
    // 0 lets the gun fire without spinning up.
    const float maxSpeed = std::max(_playerConfig->weaponConfig.barrelMaxRotationSpeed, 0.0f);
    const float barrel = player->hasBarrelRotation() ? player->barrelRotation().value : 0.0f;
    // The test on Shooting makes this happen once per burst.
    if (barrel >= maxSpeed && player->isLoadShooting() && !player->isShooting() && !player->isOverheated()) {
        player->isShooting(true);
        player->isShoot(true);
    }
}

} // namespace Quillon
