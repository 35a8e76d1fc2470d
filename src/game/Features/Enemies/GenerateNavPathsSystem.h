#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class EnemyConfig;

// Gives every segment of every route that starts at a spawn point or building its own path
// generator agent, placed at the segment's start, heading for its end and stored on the end
// element; the engine computes the paths in the background before play.
class GenerateNavPathsSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit GenerateNavPathsSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> owners) override;

private:
    void GenerateRoute(GameEntity& path, glm::vec3 start);

    EnemyConfig* _enemyConfig = nullptr;
};

} // namespace Quillon
