#pragma once

#include "game/Features/GameState/EnterGameStateSystem.h"
#include "platform/di/IInjectable.h"

namespace Quillon {

class EnemyConfig;
class TimerService;

// On entering Gameplay, starts the current stage of the current sector `stageDelay` seconds of
// game time later.
class StartFirstStageSystem final : public EnterGameStateSystem, public IInjectable {
public:
    explicit StartFirstStageSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    void OnEnter(GameState previous) override;

private:
    EnemyConfig* _enemyConfig = nullptr;
    TimerService* _timerService = nullptr;
};

} // namespace Quillon
