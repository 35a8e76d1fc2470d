#pragma once

#include "game/Features/GameState/EnterGameStateSystem.h"

namespace Quillon {

// On entering Gameplay the look-at marker sets off along its route.
class StartLookAtPathSystem final : public EnterGameStateSystem {
public:
    explicit StartLookAtPathSystem(Contexts& contexts);

protected:
    void OnEnter(GameState previous) override;
};

} // namespace Quillon
