/*
 * Steers the zoom target from drag input. A collected drag first passes the checks on zoom input
 * and game state, is then scaled by a speed blended from the current field of view, and is added
 * to the target's present transform position along the camera's axes. The result goes to the
 * target entity's Position component, not to its transform. Inject must run before the first
 * Execute, which uses the resolved pointers unchecked.
 */
#include "game/Features/Camera/ZoomLookAtMovementSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Camera/ZoomTargetGeometry.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/async/Log.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Quillon {

ZoomLookAtMovementSystem::ZoomLookAtMovementSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::DragInput().Added())),
      _contexts(contexts) {}

void ZoomLookAtMovementSystem::Inject(DiContainer& container) {
    _cameraConfig = &container.Resolve<CameraConfig>();
    _playerConfig = &container.Resolve<PlayerConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

bool ZoomLookAtMovementSystem::Filter(InputEntity& entity) {
    return entity.hasDragInput();
}

void ZoomLookAtMovementSystem::Execute(std::span<InputEntity* const> drags) {
    MetaContext& meta = *_contexts.meta;
    if (!_cameraConfig->isZoomInput || !IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    // Only the first drag of a batch steers; the others are ignored.
    const glm::vec2 drag = drags.front()->dragInput().value;
    // Compares the squared length, so drags shorter than 0.00001 are dropped.
    if (glm::dot(drag, drag) < 1e-10f) {
        return;
    }
    MetaEntity* target = meta.zoomLookAtEntity();
    if (target == nullptr || !target->hasTransform() || target->transform().instance == nullptr) {
        return;
    }
    Camera* camera = meta.hasMainCamera() ? meta.mainCamera().camera : nullptr;
    if (camera == nullptr) {
        // The flag is not reset, so a missing camera is logged once and not on every drag.
        if (!_warnedNoCamera) {
            Log::Error(
                "ZoomLookAtMovementSystem: no MainCamera is registered; drags do not steer the zoom target");
            _warnedNoCamera = true;
        }
        return;
    }
    const CrosshairConfig& crosshair = _playerConfig->crosshairConfig;
    const float share =
        ZoomOutShare(camera->fieldOfView(), _cameraConfig->mainCameraFov, _cameraConfig->zoomCameraFov);
    // A share of 0 gives zoomInspeed and 1 gives zoomOutspeed: with speeds 2 and 6, a share of
    // 0.25 gives 3.
    const float speed = crosshair.zoomInspeed + share * (crosshair.zoomOutspeed - crosshair.zoomInspeed);
    const float step = _frameTimer->FixedStep() * speed;
    const Transform& view = camera->transform();
    // Starts from where the target is now, not from the last steered Position, so drags do not add
    // up ahead of a target that is still catching up.
    const glm::vec3 moved =
        target->transform().instance->position() + view.up() * drag.y * step + view.right() * drag.x * step;
    target->ReplacePosition(
        ClampIntoViewCone(view, moved, ZoomSteeringConeDegrees(_cameraConfig->mainCameraFov)));
}

} // namespace Quillon
