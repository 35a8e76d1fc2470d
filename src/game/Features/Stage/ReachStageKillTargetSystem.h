#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class EnemyConfig;

// During Gameplay, asks for the next stage when the current stage's kill count reaches its target,
// or what the stage can deploy when that is less (EffectiveKillTarget).
class ReachStageKillTargetSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit ReachStageKillTargetSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    EnemyConfig* _enemyConfig = nullptr;
};

} // namespace Quillon
