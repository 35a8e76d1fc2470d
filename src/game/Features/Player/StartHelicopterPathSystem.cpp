/*
 * Switches movement from the player's path to the helicopter's when play begins; each route is
 * looked up separately, so a missing one does not stop the other.
 */
#include "game/Features/Player/StartHelicopterPathSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Player/RoutePaths.h"
#include "platform/tween/PathAnimation.h"

namespace Quillon {

StartHelicopterPathSystem::StartHelicopterPathSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

void StartHelicopterPathSystem::OnEnter(GameState) {
    GameContext& game = *_contexts.game;
    if (PathAnimation* helicopter = HelicopterRoute(game)) {
        // Zeroed first so that the glide to 1 begins at a standstill.
        helicopter->timeScale(0.0f);
        helicopter->AnimateTimeScale(1.0f, kRouteTimeScaleSeconds);
        helicopter->Play();
    }
    if (PathAnimation* player = PlayerRoute(game)) {
        player->Pause();
    }
}

} // namespace Quillon
