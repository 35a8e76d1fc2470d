/*
 * Ends the round on pointer release by sending GameOver and then a result to the game state
 * service obtained at injection.
 */
#include "game/Features/GameState/GameResultButton.h"

#include "game/Features/GameState/GameStateService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(GameResultButton, field("isSucces", &GameResultButton::isSucces))

void GameResultButton::Inject(DiContainer& container) {
    _gameStateService = &container.Resolve<GameStateService>();
}

void GameResultButton::OnPointerUp() {
    _gameStateService->SetState(GameState::GameOver);
    // The flag alone picks the result, so None is never sent.
    _gameStateService->SetGameResult(isSucces ? GameResult::Success : GameResult::Failure);
}

} // namespace Quillon
