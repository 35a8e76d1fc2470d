#pragma once

#include "platform/ecs/ReactiveSystem.h"

#include "game/Core/Entities/Generated/Game/GameEntity.h"

namespace Quillon {

class Contexts;

// A sector change during Gameplay sends the waiting look-at marker on: the stop it waits at is
// completed and released and its route plays. When it waits nowhere, the next stop is to be skipped.
class ResumeLookAtPathSystem final : public ReactiveSystem<GameEntity> {
public:
    explicit ResumeLookAtPathSystem(Contexts& contexts);

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
