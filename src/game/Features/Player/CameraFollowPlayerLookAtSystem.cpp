/*
 * Moves the zoom-out look-at point toward the player's look-at marker, in a way that depends on
 * the game state. The smoothing itself keeps no state: the point's speed lives in the look-at
 * entity's velocity component, read before each Gameplay step and written back after it. In states
 * other than MainMenu and Gameplay the point stays where it is.
 */
#include "game/Features/Player/CameraFollowPlayerLookAtSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/CriticallyDampedFollow.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Transform.h"

namespace Quillon {

void CameraFollowPlayerLookAtSystem::Inject(DiContainer& container) {
    _cameraConfig = &container.Resolve<CameraConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

void CameraFollowPlayerLookAtSystem::Execute() {
    GameEntity* marker = _contexts.game->playerLookAtEntity();
    MetaEntity* lookAt = _contexts.meta->zoomOutLookAtEntity();
    if (marker == nullptr || lookAt == nullptr || !lookAt->hasVelocity() || !marker->hasTransform() ||
        !lookAt->hasTransform() || marker->transform().instance == nullptr ||
        lookAt->transform().instance == nullptr) {
        return;
    }
    MetaContext& meta = *_contexts.meta;
    Transform& follower = *lookAt->transform().instance;
    const glm::vec3 target = marker->transform().instance->position();
    if (IsInGameState(meta, GameState::MainMenu)) {
        follower.position(target);
    } else if (IsInGameState(meta, GameState::Gameplay)) {
        // From rest one unit behind, with a smoothing time of 0.5 and a 0.02 s frame, the point
        // moves only about 0.003 units but gains a speed of about 0.3.
        const FollowStep step =
            CriticallyDampedFollow(follower.position(), target, lookAt->velocity().value,
                                   _cameraConfig->playerLookAtDumping, _frameTimer->DeltaTime());
        follower.position(step.position);
        // The next frame continues from this speed; without it the glide would not build up.
        lookAt->ReplaceVelocity(step.velocity);
    }
}

} // namespace Quillon
