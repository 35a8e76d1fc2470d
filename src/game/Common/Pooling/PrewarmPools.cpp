/*
 * Passes a scene's warm-up configuration to the object pool service when the scene starts. Inject
 * has to run before Start, since it supplies the service.
 */
#include "game/Common/Pooling/PrewarmPools.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(PrewarmPools, field("prewarmConfig", &PrewarmPools::prewarmConfig))

void PrewarmPools::Inject(DiContainer& container) {
    _objectPoolService = &container.Resolve<IObjectPoolService>();
}

void PrewarmPools::Start() {
    if (!prewarmConfig) {
        throw std::runtime_error("object \"" + sceneObject().path() +
                                 "\": PrewarmPools: field \"prewarmConfig\" is not set");
    }
    // A missing service skips the warm-up silently, whereas an unset configuration has already
    // thrown above.
    if (_objectPoolService != nullptr) {
        _objectPoolService->Prewarm(*prewarmConfig);
    }
}

} // namespace Quillon
