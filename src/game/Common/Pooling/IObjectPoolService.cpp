/*
 * Implements the two conveniences of the pool interface on top of its pure virtual calls, so an
 * implementation supplies only the placed Create and per-template Prewarm.
 */
#include "game/Common/Pooling/IObjectPoolService.h"

#include "game/Common/Pooling/PrewarmConfig.h"

namespace Quillon {

SceneObject& IObjectPoolService::Create(const SceneObject& templateObject) {
    return Create(templateObject, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void IObjectPoolService::Prewarm(const PrewarmConfig& prewarmConfig) {
    for (const Quillon::Prewarm& entry : prewarmConfig.list) {
        Prewarm(entry.templateObject.get(), entry.count);
    }
}

} // namespace Quillon
