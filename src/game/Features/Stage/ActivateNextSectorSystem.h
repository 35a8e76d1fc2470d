#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Handles a NextSectorRequest: the next sector of the game board becomes current without a current
// stage, and a NextStageRequest gives it its first one. The last sector stays current.
class ActivateNextSectorSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ActivateNextSectorSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> requests) override;

private:
    static constexpr const char* kName = "ActivateNextSectorSystem"; // names the system in its errors
    Contexts& _contexts;
};

} // namespace Quillon
