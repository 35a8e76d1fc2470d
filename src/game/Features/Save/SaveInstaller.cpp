/*
 * Binds SaveService in the container, so that whoever resolves it shares one instance.
 */
#include "game/Features/Save/SaveInstaller.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Save/SaveService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void SaveInstaller::InstallBindings(DiContainer& container) {
    container.Bind<SaveService>().AsSingle();
}

} // namespace Quillon
