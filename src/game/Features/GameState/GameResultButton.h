#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class GameStateService;

// A button that ends the round: GameOver, then Success or Failure.
class GameResultButton final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;

    // Called by the UI when the pointer is released over the button.
    void OnPointerUp();

    bool isSucces = false;

private:
    GameStateService* _gameStateService = nullptr;
};

} // namespace Quillon
