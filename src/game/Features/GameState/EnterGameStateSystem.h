#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Features/GameState/GameState.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Runs OnEnter once each time the game state is set to `state`, including when it is set to the
// state it already has. Only the state current when the system runs is seen.
class EnterGameStateSystem : public ReactiveSystem<MetaEntity> {
public:
    EnterGameStateSystem(Contexts& contexts, GameState state);
    using ReactiveSystem::Execute; // the pass; the protected overload below handles the entities

protected:
    virtual void OnEnter(GameState previous) = 0;

    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

    GameState _state;
    Contexts& _contexts;
};

} // namespace Quillon
