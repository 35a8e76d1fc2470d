/*
 * Binds the resource service and the console commands as single instances; the commands are
 * NonLazy because constructing them is what registers them with the console.
 */
#include "game/Features/Resources/ResourceInstaller.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Resources/ResourceConsoleCommands.h"
#include "game/Features/Resources/ResourceService.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void ResourceInstaller::InstallBindings(DiContainer& container) {
    container.Bind<ResourceService>().AsSingle();
    container.Bind<ResourceConsoleCommands>().AsSingle().NonLazy();
}

} // namespace Quillon
