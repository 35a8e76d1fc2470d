#include "game/Features/Enemies/InitializeEnemyPoolSystem.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace Quillon {

void InitializeEnemyPoolSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _objectPoolService = &container.Resolve<IObjectPoolService>();
    _contexts = &container.Resolve<Contexts>();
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
    // Groups, collectors and event entities make room for a full scene now: a crowd that fills up
    // or turns to attack must not grow them during play. An enemy raises a few trigger events a step.
    const int cap = std::max(config.maxEnemiesOnScene, 0);
    _contexts->game->Reserve(_contexts->game->count() + cap);
    _contexts->input->Reserve(2 * cap);
}

} // namespace Quillon
