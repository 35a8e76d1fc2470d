#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class EnemyConfig;
// A walking enemy gets its speed; until then the spawn keeps it standing at speed 0.
class EnemyMovingSpeedSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit EnemyMovingSpeedSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> enemies) override;

private:
    EnemyConfig* _enemyConfig = nullptr;
};

} // namespace Quillon
