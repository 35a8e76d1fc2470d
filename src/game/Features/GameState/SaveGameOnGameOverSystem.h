#pragma once

#include "game/Features/GameState/EnterGameStateSystem.h"

namespace Quillon {

// Entering GameOver requests a write-out of the store.
class SaveGameOnGameOverSystem final : public EnterGameStateSystem {
public:
    explicit SaveGameOnGameOverSystem(Contexts& contexts);

protected:
    void OnEnter(GameState previous) override;
};

} // namespace Quillon
