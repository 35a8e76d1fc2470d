#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Quillon {

class Contexts;

// When a hideout or defensive structure dies it takes its ruined look, and every prop whose
// buildings are all dead degrades: it vanishes or takes its ruined look.
class DegradeSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit DegradeSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> deadBuildings) override;

private:
    static bool AllBuildingsDead(const GameEntity& prop);
    static void SwapToRuined(const GameEntity& entity);

    Group<GameEntity>& _degradables;
    std::vector<GameEntity*> _buffer;
};

} // namespace Quillon
