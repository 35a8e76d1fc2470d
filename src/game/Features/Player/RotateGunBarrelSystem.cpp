/*
 * Moves the player's barrel speed toward its maximum or toward zero, one fixed step at a time. The
 * result is stored on the player entity, where GunCoreBehaviour reads it to turn its model. Inject
 * has to run before the first Execute with a player.
 */
#include "game/Features/Player/RotateGunBarrelSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace Quillon {

RotateGunBarrelSystem::RotateGunBarrelSystem(Contexts& contexts) : _contexts(contexts) {}

void RotateGunBarrelSystem::Inject(DiContainer& container) {
    _playerConfig = &container.Resolve<PlayerConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

void RotateGunBarrelSystem::Execute() {
    GameEntity* player = _contexts.game->playerEntity();
    if (player == nullptr) {
        return;
    }
    const WeaponConfig& weapon = _playerConfig->weaponConfig;
    // A negative setting counts as 0, because std::clamp needs an upper bound no lower than its
    // lower one.
    const float maxSpeed = std::max(weapon.barrelMaxRotationSpeed, 0.0f);
    const float current = player->hasBarrelRotation() ? player->barrelRotation().value : 0.0f;
    const bool spinUp = InGameplay(_contexts) && player->isLoadShooting() && !player->isOverheated();
    float next = 0.0f;
    if (weapon.shootDelay > 0.0f) {
        // A maximum of 600, a delay of 0.5 and a step of 0.02 s give 24 per step, so 25 steps from
        // rest to full speed.
        const float step = maxSpeed / weapon.shootDelay * _frameTimer->FixedStep();
        next = std::clamp(current + (spinUp ? step : -step), 0.0f, maxSpeed);
    } else {
        next = spinUp ? maxSpeed : 0.0f; // no spin-up time: full speed at once
    }
    // Skips the write at rest or at full speed, while the first run stores even a 0 so that the
    // component exists.
    if (!player->hasBarrelRotation() || next != current) {
        player->ReplaceBarrelRotation(next);
    }
}

} // namespace Quillon
