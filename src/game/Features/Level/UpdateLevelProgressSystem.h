#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class EnemyConfig;

// During Gameplay, sets LevelProgress to the share of every stage's kill target reached so far
// (kills beyond a stage's target do not count). A stage's target is what ends it: its kill target,
// or what it can deploy when that is less (EffectiveKillTarget).
class UpdateLevelProgressSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit UpdateLevelProgressSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    EnemyConfig* _enemyConfig = nullptr;
};

} // namespace Quillon
