#include "game/Features/Enemies/InitializeEnemyPoolSystem.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace Quillon {

void InitializeEnemyPoolSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _objectPoolService = &container.Resolve<IObjectPoolService>();
}

void InitializeEnemyPoolSystem::Initialize() {
    const EnemyConfig& config = *_enemyConfig;
    // A configuration without a template has nothing to prewarm for it; spawning one says so.
    const auto prewarm = [&](const TemplateRef& templateRef, int count) {
        if (!templateRef.empty() && count > 0) {
            _objectPoolService->Prewarm(templateRef, count);
        }
    };
    // Every body the scene cap lets live at once is made now, not during play.
    prewarm(config.zombieTemplate, std::max(config.zombiePrewarmCount, config.maxEnemiesOnScene));
    prewarm(config.bigZombieTemplate, config.bigZombiePrewarmCount);
    prewarm(config.enemyCorpseTemplate, config.enemyCorpsePrewarmCount);
}

} // namespace Quillon
