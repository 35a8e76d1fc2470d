/*
 * Hands the two update managers referenced by this behaviour to a container. Both references are
 * checked before the first bind, so a missing one throws and leaves the container as it was.
 */
#include "game/Common/Utilities/UpdateManagerInstaller.h"

#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(UpdateManagerInstaller, field("updateManager", &UpdateManagerInstaller::updateManager),
                field("lateUpdateManager", &UpdateManagerInstaller::lateUpdateManager))

void UpdateManagerInstaller::InstallBindings(DiContainer& container) {
    // Names the object's path as well as the field, so the message leads to the object that needs
    // setting.
    auto missing = [&](const char* field) {
        return std::runtime_error("object \"" + sceneObject().path() +
                                  "\": UpdateManagerInstaller: field \"" + field + "\" is not set");
    };
    if (!updateManager) {
        throw missing("updateManager");
    }
    if (!lateUpdateManager) {
        throw missing("lateUpdateManager");
    }
    container.BindInstance(*updateManager.get());
    container.BindInstance(*lateUpdateManager.get());
}

} // namespace Quillon
