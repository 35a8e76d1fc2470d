/*
 * Registers the level classes with the container, each as a single instance, so the boot step and
 * the console commands work on the same LevelService.
 */
#include "game/Features/Level/LevelInstaller.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Level/LevelConsoleCommands.h"
#include "game/Features/Level/LevelService.h"
#include "game/Features/Level/LoadLevelBootOperation.h"
#include "game/Features/Level/ZoneList.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneManager.h"

namespace Quillon {

void LevelInstaller::InstallBindings(DiContainer& container) {
    container.Bind<IBootOperation>().To<LoadLevelBootOperation>().AsSingle();
    container.Bind<LevelService>().AsSingle();
    // The commands take the LevelService in their constructor, so making them at once makes the
    // service at once too.
    container.Bind<LevelConsoleCommands>().AsSingle().NonLazy();
}

} // namespace Quillon
