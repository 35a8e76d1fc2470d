#pragma once

#include "game/Features/GameState/EnterGameStateSystem.h"

namespace Quillon {

// On entering Gameplay the helicopter takes off: its route plays with the time scale gliding from 0
// to 1, and the player's own path (played while the helicopter stands) pauses.
class StartHelicopterPathSystem final : public EnterGameStateSystem {
public:
    explicit StartHelicopterPathSystem(Contexts& contexts);

protected:
    void OnEnter(GameState previous) override;
};

} // namespace Quillon
