#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/GameState/EnterGameStateSystem.h"
#include "platform/ecs/Group.h"

namespace Quillon {

// On entering Gameplay: keeps the computed path of every generator agent on its element, then
// hides the agents. Only non-empty, valid paths are kept, each once, shared by every enemy later
// sent along it.
class HidePathGeneratorsSystem final : public EnterGameStateSystem {
public:
    explicit HidePathGeneratorsSystem(Contexts& contexts);

protected:
    void OnEnter(GameState previous) override;

private:
    Group<GameEntity>& _generators;
    std::vector<GameEntity*> _buffer;
};

} // namespace Quillon
