/*
 * Points the VirtualCamera on its own object at the player's transform when the state becomes
 * MainMenu. Init registers the behaviour once as a game-state listener; the callback then looks up
 * the player and the camera afresh each time. OnDestroy removes the listener entity.
 */
#include "game/Features/Camera/CameraFollowPlayer.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/async/Log.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(CameraFollowPlayer)

void CameraFollowPlayer::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void CameraFollowPlayer::Init(Contexts& contexts) {
    if (_listener) {
        return;
    }
    // Set before the listener is registered, because the callback reads it.
    _contexts = &contexts;
    _listener = GameStateListenerEntity(*contexts.meta, *this);
}

void CameraFollowPlayer::OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) {
    if (current != GameState::MainMenu) {
        return;
    }
    GameEntity* player = _contexts->game->playerEntity();
    // Having no player is accepted silently, while a missing camera or transform is logged. In
    // these cases the camera keeps the target it had.
    if (player == nullptr) {
        return;
    }
    VirtualCamera* camera = GetComponent<VirtualCamera>();
    if (camera == nullptr) {
        Log::Error(ToString() + ": the object has no VirtualCamera to follow the player with");
        return;
    }
    if (!player->hasTransform() || player->transform().instance == nullptr) {
        Log::Error(ToString() + ": the player entity has no Transform to follow");
        return;
    }
    camera->follow(player->transform().instance);
}

void CameraFollowPlayer::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
