/*
 * Binds two implementations of the same pool interface: WorldUIPoolService under the id "WorldUI",
 * and an ObjectPoolManager without an id, built on the root object's transform. The root field
 * must be set before InstallBindings runs; a missing one throws before anything is bound.
 */
#include "game/Common/Pooling/ObjectPoolInstaller.h"

#include "game/Common/Pooling/ObjectPoolManager.h"
#include "game/Common/Pooling/WorldUIPoolService.h"
#include "game/Common/Utilities/ComponentCache.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <memory>
#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(ObjectPoolInstaller, field("objectPoolRoot", &ObjectPoolInstaller::objectPoolRoot))

void ObjectPoolInstaller::InstallBindings(DiContainer& container) {
    SceneObject* root = objectPoolRoot.get();
    if (root == nullptr) {
        throw std::runtime_error("object \"" + sceneObject().path() +
                                 "\": ObjectPoolInstaller: field \"objectPoolRoot\" is not set");
    }
    // The id keeps this binding apart from the one below.
    container.Bind<IObjectPoolService>().WithId("WorldUI").To<WorldUIPoolService>().AsSingle();
    // Made here rather than by the container: the root goes to this manager only.
    container.Bind<IObjectPoolService>().FromInstance(
        std::make_shared<ObjectPoolManager>(root->transform(), container));
}

} // namespace Quillon
