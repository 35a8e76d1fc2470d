/*
 * Selects a virtual camera by giving it a higher priority than the other two. Init passes the
 * configured blend time to the brain and the fields of view to the main and zoom cameras, then the
 * callbacks for game states and LoadShooting call Choose. The LoadShooting listener is added on
 * entering the main menu, so zooming cannot start before that.
 */
#include "game/Features/Camera/VirtualCameraManager.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Camera/CameraListeners.h"
#include "platform/async/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(VirtualCameraManager, field("mainVcam", &VirtualCameraManager::mainVcam),
                field("zoomVcam", &VirtualCameraManager::zoomVcam),
                field("freeVcam", &VirtualCameraManager::freeVcam))

void VirtualCameraManager::Inject(DiContainer& container) {
    _cameraConfig = &container.Resolve<CameraConfig>();
    Init(container.Resolve<Contexts>());
}

void VirtualCameraManager::Init(Contexts& contexts) {
    if (_stateListener) {
        return; // injected again: keep the one listener
    }
    _contexts = &contexts;
    CameraBrain* brain = GetComponent<CameraBrain>();
    // A brain on this object comes first; the main camera is asked only when there is none here.
    if (brain == nullptr && Camera::main() != nullptr) {
        brain = Camera::main()->GetComponent<CameraBrain>();
    }
    if (brain != nullptr) {
        brain->defaultBlendTime(_cameraConfig->blendDuration);
    } else {
        Log::Error(ToString() +
                   ": no CameraBrain on its object or the main camera; blends keep their default");
    }
    // Reached without a brain as well: only the configured blend time is lost, and priorities are
    // still set.
    _stateListener = GameStateListenerEntity(*contexts.meta, *this);
    if (VirtualCamera* camera = mainVcam.get()) {
        camera->fieldOfView(_cameraConfig->mainCameraFov);
    }
    // The free camera gets no configured field of view and keeps its own.
    if (VirtualCamera* camera = zoomVcam.get()) {
        camera->fieldOfView(_cameraConfig->zoomCameraFov);
    }
}

void VirtualCameraManager::OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) {
    if (current == GameState::MainMenu) {
        EnsureLoadShootingListener(*_contexts->game, _shootingListener, *this);
    }
    // Also ends a zoom in progress, since the choice ignores which camera was selected before.
    Choose(_cameraConfig->isZoomInput ? mainVcam.get() : freeVcam.get());
}

void VirtualCameraManager::OnAnyLoadShooting(GameEntity& entity) {
    // Only the player's own shot counts here, whereas the gun camera reacts to any entity's.
    if (entity.isPlayer() && _cameraConfig->isZoomInput) {
        Choose(zoomVcam.get());
    }
}

void VirtualCameraManager::OnAnyLoadShootingRemoved(GameEntity& entity) {
    if (entity.isPlayer() && _cameraConfig->isZoomInput) {
        Choose(mainVcam.get());
    }
}

void VirtualCameraManager::Choose(VirtualCamera* chosen) {
    for (VirtualCamera* camera : {mainVcam.get(), zoomVcam.get(), freeVcam.get()}) {
        if (camera != nullptr) {
            // With the zoom camera chosen, main gets 0, zoom 10 and free 0. If the chosen field is
            // unset, `chosen` is null and matches none of them, so the cameras that are set all
            // get 0.
            camera->priority(camera == chosen ? kChosenPriority : kOtherPriority);
        }
    }
}

void VirtualCameraManager::OnDestroy() {
    DestroyListenerEntity(_stateListener);
    DestroyListenerEntity(_shootingListener);
}

} // namespace Quillon
