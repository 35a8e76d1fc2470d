/*
 * Plays the marker's route at once, without the time-scale glide the helicopter gets, and does
 * nothing when there is no such route.
 */
#include "game/Features/Player/StartLookAtPathSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Player/RoutePaths.h"
#include "platform/tween/PathAnimation.h"

namespace Quillon {

StartLookAtPathSystem::StartLookAtPathSystem(Contexts& contexts)
    : EnterGameStateSystem(contexts, GameState::Gameplay) {}

void StartLookAtPathSystem::OnEnter(GameState) {
    if (PathAnimation* marker = LookAtRoute(*_contexts.game)) {
        marker->Play();
    }
}

} // namespace Quillon
