/*
 * Keeps its object in front of the main camera as the zoom target. While the view is zoomed in,
 * LateUpdate moves it step by step toward the Position stored on the Meta ZoomLookAt entity.
 * Recenter drops that Position and puts the object back at its rest point, on every game-state
 * change and when the camera has turned away.
 */
#include "game/Features/Camera/ZoomLookAtBehaviour.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Camera/ZoomTargetGeometry.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/async/Log.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Quillon {

QUILLON_REFLECT(ZoomLookAtBehaviour, field("mainCamera", &ZoomLookAtBehaviour::mainCamera))

void ZoomLookAtBehaviour::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
    _cameraConfig = &container.Resolve<CameraConfig>();
    _playerConfig = &container.Resolve<PlayerConfig>();
    Init();
}

void ZoomLookAtBehaviour::Init() {
    if (_listener) {
        return;
    }
    _listener = GameStateListenerEntity(*_contexts->meta, *this);
}

void ZoomLookAtBehaviour::OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) {
    Recenter();
}

void ZoomLookAtBehaviour::Recenter() {
    // The stored Position must go along with the move, or the next LateUpdate while zoomed in
    // would steer back to the old aim.
    if (MetaEntity* target = _contexts->meta->zoomLookAtEntity();
        target != nullptr && target->hasPosition()) {
        target->RemovePosition();
    }
    if (Transform* camera = mainCamera.get()) {
        transform().position(ZoomTargetRestPoint(*camera));
    }
}

bool ZoomLookAtBehaviour::MainFieldOfView(float& fieldOfView) {
    MetaContext& meta = *_contexts->meta;
    // The registered MainCamera comes first; the Camera on the object of the `mainCamera` field is
    // the fallback.
    Camera* camera = meta.hasMainCamera() ? meta.mainCamera().camera : nullptr;
    if (camera == nullptr && mainCamera) {
        camera = mainCamera->sceneObject().GetComponent<Camera>();
    }
    if (camera == nullptr) {
        // LateUpdate asks again on each run, so the flag keeps the log to one entry.
        if (!_warnedNoCamera) {
            Log::Error(ToString() + ": no MainCamera is registered; the zoom target stays where it is");
            _warnedNoCamera = true;
        }
        return false;
    }
    fieldOfView = camera->fieldOfView();
    return true;
}

void ZoomLookAtBehaviour::LateUpdate() {
    if (_contexts == nullptr) {
        return; // not injected yet
    }
    MetaEntity* target = _contexts->meta->zoomLookAtEntity();
    Transform* camera = mainCamera.get();
    float fieldOfView = 0.0f;
    if (target == nullptr || camera == nullptr || !MainFieldOfView(fieldOfView)) {
        return;
    }
    // In camera space z is the distance ahead: at 0 or less the target is level with the camera or
    // behind it.
    if (camera->InverseTransformPoint(transform().position()).z <= 0.0f) {
        // The camera turned away from the target: the zoom camera would swing round to it.
        Recenter();
        return;
    }
    // Within one degree of the main view counts as zoomed out. With a mainCameraFov of 60, a view
    // of 59.5 stops here and one of 45 goes on to steer.
    if (fieldOfView > _cameraConfig->mainCameraFov - 1.0f) {
        if (_playerConfig->crosshairConfig.recenterOnZoomOut) {
            Recenter();
        }
        return;
    }
    if (!target->hasPosition()) {
        return;
    }
    const glm::vec3 local = camera->InverseTransformPoint(target->position().value);
    if (local.z <= 0.0f) {
        // Behind the camera (it turned away): steering toward it would swing the view round.
        Recenter();
        return;
    }
    const float length = glm::length(local);
    // The length check avoids dividing by almost zero; the goal is then the camera's own position.
    const glm::vec3 direction = length > 1e-5f ? local / length : glm::vec3(0.0f);
    // Only the direction of the aim matters, not its distance: a local point (3, 0, 4) has length
    // 5 and gives (0.6, 0, 0.8), which is then scaled to the fixed distance.
    const glm::vec3 goal = camera->TransformPoint(direction * kZoomTargetDistance);
    const glm::vec3 position = transform().position();
    // Covers a fixed share of the remaining gap on each run, so the step shrinks as the object
    // nears the goal. With a share of 0.25, a gap of 4 would become 3, then 2.25.
    transform().position(position + (goal - position) * kFollowShare);
}

void ZoomLookAtBehaviour::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
