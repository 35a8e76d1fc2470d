/*
 * Requests a configured game state from the service on a click; both click overloads end in
 * SetState.
 */
#include "game/Features/GameState/GameStateButton.h"

#include "game/Features/GameState/GameStateService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(GameStateButton, field("dstState", &GameStateButton::dstState))

void GameStateButton::Inject(DiContainer& container) {
    _service = &container.Resolve<GameStateService>();
}

void GameStateButton::SetState() {
    // Setting the current state again would still trigger systems that react to each set, such as
    // EnterGameStateSystem, so a repeated click is dropped.
    if (_service->CurrentState() != dstState) {
        _service->SetState(dstState);
    }
}

void GameStateButton::OnPointerClick() {
    SetState();
}

void GameStateButton::OnPointerClick(const PointerEventData&) {
    OnPointerClick();
}

} // namespace Quillon
