/*
 * Turns a screen press into the player's LoadShooting flag, which StartShootingSystem then needs
 * before it lets the gun fire. StopLoadingGunSystem is the counterpart that clears it on release.
 */
#include "game/Features/Player/StartLoadingGunSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/CrosshairView.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

StartLoadingGunSystem::StartLoadingGunSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::Pressed().Added())), _contexts(contexts) {}

void StartLoadingGunSystem::Inject(DiContainer& container) {
    _cameraConfig = &container.Resolve<CameraConfig>();
}

bool StartLoadingGunSystem::Filter(InputEntity& entity) {
    return entity.isPressed() && entity.isScreenInput();
}

// The entities themselves are not used: several presses in one batch have the same effect as one.
void StartLoadingGunSystem::Execute(std::span<InputEntity* const>) {
    GameEntity* player = _contexts.game->playerEntity();
    if (player == nullptr || !InGameplay(_contexts)) {
        return;
    }
    player->isLoadShooting(true);
    // With zoom input the crosshair's visibility is left alone here.
    if (!_cameraConfig->isZoomInput) {
        if (InputEntity* crosshair = CrosshairEntity(_contexts)) {
            ShowCrosshair(*crosshair, true);
        }
    }
}

} // namespace Quillon
