/*
 * Registers the processor service as a single instance, then lets each type in its auto-processor
 * list bind itself into the same container.
 */
#include "game/Core/SceneBinding/SceneObjectEntityInstaller.h"

#include "game/Core/SceneBinding/EntityProcessorService.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

void SceneObjectEntityInstaller::InstallBindings(DiContainer& container) {
    container.Bind<EntityProcessorService>().AsSingle();
    for (const PlainExtenderType& type : EntityProcessorService::AutoProcessorTypes()) {
        type.bind(container);
    }
}

} // namespace Quillon
