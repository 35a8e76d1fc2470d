/*
 * Puts one shared PauseService in the container, so its users work with the same pair of
 * time-scale tweens.
 */
#include "game/Features/Pause/PauseInstaller.h"

#include "game/Features/Pause/PauseService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(PauseInstaller)

void PauseInstaller::InstallBindings(DiContainer& container) {
    container.Bind<PauseService>().AsSingle().NonLazy();
}

} // namespace Quillon
