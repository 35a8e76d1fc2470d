#pragma once

#include "game/Features/GameState/EnterGameStateSystem.h"
#include "platform/di/IInjectable.h"

namespace Quillon {

class EnemyConfig;

// On entering Gameplay, when deployments are spread over every spawn point, sets each stage's kill
// target from its spawn points' limits: (2 - sectorEnemyCountProportion) x their sum, truncated.
// Otherwise the designers' kill targets stay.
class ReplaceStageKillTargetSystem final : public EnterGameStateSystem, public IInjectable {
public:
    explicit ReplaceStageKillTargetSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    void OnEnter(GameState previous) override;

private:
    static constexpr const char* kName = "ReplaceStageKillTargetSystem"; // names the system in its errors
    EnemyConfig* _enemyConfig = nullptr;
};

} // namespace Quillon
