/*
 * Ends loading and firing when the screen is released, and offers the same clearing to
 * StopGunOnLeavingGameplaySystem as a free function.
 */
#include "game/Features/Player/StopLoadingGunSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Player/CrosshairView.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

// A Shoot request or timer still pending is left alone: ShootingSystem drops the request once it
// sees Shooting cleared.
void StopLoadingGun(GameEntity& player) {
    player.isLoadShooting(false);
    player.isShooting(false);
}

StopLoadingGunSystem::StopLoadingGunSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::Pressed().Removed())),
      _contexts(contexts) {}

void StopLoadingGunSystem::Inject(DiContainer& container) {
    _cameraConfig = &container.Resolve<CameraConfig>();
}

bool StopLoadingGunSystem::Filter(InputEntity& entity) {
    // A finger pressed again before this runs no longer counts as a release.
    return !entity.isPressed() && entity.isScreenInput();
}

void StopLoadingGunSystem::Execute(std::span<InputEntity* const>) {
    GameEntity* player = _contexts.game->playerEntity();
    // Unlike the press, a release is not checked against Gameplay.
    if (player == nullptr) {
        return;
    }
    StopLoadingGun(*player);
    if (!_cameraConfig->isZoomInput) {
        if (InputEntity* crosshair = CrosshairEntity(_contexts)) {
            ShowCrosshair(*crosshair, false);
        }
    }
}

} // namespace Quillon
