/*
 * Sets up the boot container with the shared entity contexts, the storage, level and game state
 * installers, a frame timer and the console commands. Once the bindings are in place it applies
 * the game's layers to the physics world.
 */
#include "game/Core/Boot/BootInstaller.h"

#include "game/Common/Storage/StorageInstaller.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Enemies/EnemyConsoleCommands.h"
#include "game/Features/GameState/GameStateInstaller.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/GameState/PlayConsoleCommands.h"
#include "game/Features/Level/LevelInstaller.h"
#include "game/Features/Physics/GameLayers.h"
#include "platform/app/Application.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(BootInstaller)

void BootInstaller::InstallBindings(DiContainer& container) {
    // CoreInstaller binds this same shared instance, so both containers work on one set of
    // contexts.
    container.BindInstance(Contexts::sharedInstance());
    container.Install<StorageInstaller>();
    container.Install<LevelInstaller>();
    container.Install<GameStateInstaller>();
    container.Bind<FrameTimer>().AsSingle();
    // NonLazy because a console command object has to exist before its commands can be typed, even
    // if nothing else resolves it.
    container.Bind<PlayConsoleCommands>().AsSingle().NonLazy();
    container.Bind<EnemyConsoleCommands>().AsSingle().NonLazy();
    // Before any scene object of the game reaches the physics world.
    GameLayers::Apply(Physics::world());
}

} // namespace Quillon
