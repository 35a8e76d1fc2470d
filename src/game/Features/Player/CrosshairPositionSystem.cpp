/*
 * Keeps the crosshair on the zoom target while zoom input is on. Each run projects the target to
 * the screen, picks from the camera's field of view how much of the distance to cover, moves the
 * rectangle and then sets its visibility. If the target has no screen point, both position and
 * visibility stay as they were.
 */
#include "game/Features/Player/CrosshairPositionSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/CrosshairView.h"
#include "game/Features/Player/PlayerConfig.h"
#include "game/Features/Player/ZoomTargetScreenPoint.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Quillon {

CrosshairPositionSystem::CrosshairPositionSystem(Contexts& contexts) : _contexts(contexts) {}

void CrosshairPositionSystem::Inject(DiContainer& container) {
    _playerConfig = &container.Resolve<PlayerConfig>();
    _cameraConfig = &container.Resolve<CameraConfig>();
}

void CrosshairPositionSystem::Execute() {
    if (!_cameraConfig->isZoomInput || !InGameplay(_contexts)) {
        return;
    }
    InputEntity* crosshair = CrosshairEntity(_contexts);
    const Camera* camera = Camera::main();
    if (crosshair == nullptr || camera == nullptr) {
        return;
    }
    const std::optional<glm::vec3> target = ZoomTargetScreenPoint(_contexts, *camera);
    if (!target) {
        return;
    }
    const float fov = camera->fieldOfView();
    // With a zoomCameraFov of 30, a field of view above 31 counts as still zooming and follows
    // exactly; from 31 down the dumping share applies. At a share of 0.2, a gap of 100 pixels
    // shrinks to 80, then 64.
    const float share = fov > _cameraConfig->zoomCameraFov + 1.0f
                            ? 1.0f
                            : std::clamp(_playerConfig->crosshairConfig.dumping, 0.0f, 1.0f);
    RectTransform& rect = *CrosshairRect(*crosshair);
    const glm::vec2 goal(target->x, target->y);
    const glm::vec2 current = rect.position();
    // A full share lands exactly on the target, free of rounding.
    rect.position(share >= 1.0f ? goal : current + share * (goal - current));
    // With a mainCameraFov of 60 the crosshair is hidden above 59 and shown from 59 down, so it
    // appears soon after the zoom starts.
    ShowCrosshair(*crosshair, !(fov > _cameraConfig->mainCameraFov - 1.0f));
}

} // namespace Quillon
