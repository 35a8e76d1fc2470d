/*
 * Binds the game state service as a single instance, so the buttons that resolve it share one
 * object.
 */
#include "game/Features/GameState/GameStateInstaller.h"

#include "game/Common/Storage/IStorageService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void GameStateInstaller::InstallBindings(DiContainer& container) {
    container.Bind<GameStateService>().AsSingle();
}

} // namespace Quillon
