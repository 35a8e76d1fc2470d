#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Makes the first sector of the game board current as soon as the board lists its sectors.
class ActivateSectorSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ActivateSectorSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> boards) override;

private:
    static constexpr const char* kName = "ActivateSectorSystem"; // names the system in its errors
};

} // namespace Quillon
