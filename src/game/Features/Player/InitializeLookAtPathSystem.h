#pragma once

#include "game/Features/GameState/EnterGameStateSystem.h"

namespace Quillon {

// On entering MainMenu the zoom-out look-at point comes to rest: its follow velocity is zero.
class InitializeLookAtPathSystem final : public EnterGameStateSystem {
public:
    explicit InitializeLookAtPathSystem(Contexts& contexts);

protected:
    void OnEnter(GameState previous) override;
};

} // namespace Quillon
