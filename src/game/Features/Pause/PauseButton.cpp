/*
 * Flips the pause on a click, asking the service for the present state rather than keeping its
 * own.
 */
#include "game/Features/Pause/PauseButton.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Pause/PauseService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(PauseButton)

void PauseButton::Inject(DiContainer& container) {
    _pauseService = &container.Resolve<PauseService>();
    _contexts = &container.Resolve<Contexts>();
}

void PauseButton::OnPointerClick() {
    MetaContext& meta = *_contexts->meta;
    // Without a game state the click is ignored; the presence test comes before the component is
    // read.
    if (meta.hasGameState() && meta.gameState().current == GameState::Gameplay) {
        _pauseService->SetPause(!_pauseService->IsPaused());
    }
}

// The event's data plays no part.
void PauseButton::OnPointerClick(const PointerEventData&) {
    OnPointerClick();
}

} // namespace Quillon
