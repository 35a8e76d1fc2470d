/*
 * Describes the fields of both dialog assets for reflection, then binds the configuration and the
 * service that reads it.
 */
#include "game/Common/UI/ModalInstaller.h"

#include "game/Common/UI/ModalService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(ModalConfig, field("modalWindowTemplate", &ModalConfig::modalWindowTemplate),
                field("buttonGreen", &ModalConfig::buttonGreen),
                field("buttonBlue", &ModalConfig::buttonBlue),
                field("buttonGreenColor", &ModalConfig::buttonGreenColor),
                field("buttonBlueColor", &ModalConfig::buttonBlueColor))
QUILLON_REFLECT(ModalInstaller, field("modalConfig", &ModalInstaller::modalConfig))

void ModalInstaller::InstallBindings(DiContainer& container) {
    // Stops at installation, before a service could be resolved that has no configuration.
    if (!modalConfig) {
        throw std::runtime_error("ModalInstaller: \"modalConfig\" is not set");
    }
    // ModalService and ModalWindow both resolve ModalConfig in their Inject, so it has to be bound
    // as well as the service.
    container.BindInstance(modalConfig.shared());
    container.Bind<ModalService>().AsSingle();
}

} // namespace Quillon
