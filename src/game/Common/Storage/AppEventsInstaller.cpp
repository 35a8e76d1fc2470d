/*
 * Publishes the scene's event manager under its service interface, so users need not know it is a
 * scene behaviour. An unset reference fails at binding, not at first use.
 */
#include "game/Common/Storage/AppEventsInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AppEventsInstaller, field("appEventManager", &AppEventsInstaller::appEventManager))

void AppEventsInstaller::InstallBindings(DiContainer& container) {
    if (!appEventManager) {
        throw std::runtime_error(ToString() + ": field \"appEventManager\" is not set");
    }
    container.Bind<IApplicationEventService>().FromInstance(*appEventManager);
}

} // namespace Quillon
