#pragma once

#include "game/Features/GameState/GameState.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace Quillon {

class GameStateService;

// A button that moves the game to `dstState` (to play, for example).
class GameStateButton final : public Behaviour, public IInjectable, public IPointerClickHandler {
public:
    void Inject(DiContainer& container) override;

    // Sets `dstState` unless it is already the current state.
    void SetState();
    // Called by the UI on a click of the button.
    void OnPointerClick();
    void OnPointerClick(const PointerEventData& event) override;

    GameState dstState = GameState::None;

private:
    GameStateService* _service = nullptr;
};

} // namespace Quillon
