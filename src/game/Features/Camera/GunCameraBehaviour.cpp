/*
 * Tweens the field of view of the Camera on its object between two configured values. Inject takes
 * the config before it calls Init, because the callbacks read it. Init registers for game states,
 * and entering the main menu adds the second listener, for LoadShooting. The callbacks all go
 * through TweenTo, so the latest change decides the target.
 */
#include "game/Features/Camera/GunCameraBehaviour.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Camera/CameraListeners.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraTweens.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(GunCameraBehaviour)

void GunCameraBehaviour::Inject(DiContainer& container) {
    _cameraConfig = &container.Resolve<CameraConfig>();
    Init(container.Resolve<Contexts>());
}

void GunCameraBehaviour::Init(Contexts& contexts) {
    // The listener is set last in Init, so after a throw for a missing Camera the next call tries
    // again.
    if (_stateListener) {
        return;
    }
    _camera = GetComponent<Camera>();
    if (_camera == nullptr) {
        throw std::runtime_error(ToString() + ": the object has no Camera");
    }
    _contexts = &contexts;
    _stateListener = GameStateListenerEntity(*contexts.meta, *this);
}

void GunCameraBehaviour::OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) {
    if (current == GameState::MainMenu) {
        EnsureLoadShootingListener(*_contexts->game, _shootingListener, *this);
    }
    TweenTo(_cameraConfig->gunCameraFov);
}

void GunCameraBehaviour::OnAnyLoadShooting(GameEntity& entity) {
    TweenTo(_cameraConfig->gunCameraZoomFov);
}

void GunCameraBehaviour::OnAnyLoadShootingRemoved(GameEntity& entity) {
    TweenTo(_cameraConfig->gunCameraFov);
}

void GunCameraBehaviour::TweenTo(float fieldOfView) {
    // An earlier tween may still be running; left alive, it would compete with the new one for the
    // same field of view.
    KillCameraTweens(*_camera);
    DOFieldOfView(*_camera, fieldOfView, _cameraConfig->blendDuration);
}

void GunCameraBehaviour::OnDestroy() {
    DestroyListenerEntity(_stateListener);
    DestroyListenerEntity(_shootingListener);
}

} // namespace Quillon
