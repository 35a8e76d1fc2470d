/*
 * Snaps the crosshair to the zoom target's screen point at the moment the player begins to load a
 * shot. The collector reacts to the loading flag being added, Filter narrows that to the player,
 * and Execute does the move in one jump, without the easing that CrosshairPositionSystem applies.
 */
#include "game/Features/Player/CrosshairRepositionSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Player/CrosshairView.h"
#include "game/Features/Player/ZoomTargetScreenPoint.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/RectTransform.h"

namespace Quillon {

CrosshairRepositionSystem::CrosshairRepositionSystem(Contexts& contexts)
    : ReactiveSystem(contexts.game->CreateCollector(GameMatcher::LoadShooting().Added())),
      _contexts(contexts) {}

void CrosshairRepositionSystem::Inject(DiContainer& container) {
    _cameraConfig = &container.Resolve<CameraConfig>();
}

bool CrosshairRepositionSystem::Filter(GameEntity& entity) {
    // The flag is tested again because it may have been removed between the collection and this
    // run.
    return entity.isLoadShooting() && entity.isPlayer();
}

void CrosshairRepositionSystem::Execute(std::span<GameEntity* const>) {
    if (!_cameraConfig->isZoomInput) {
        return;
    }
    InputEntity* crosshair = CrosshairEntity(_contexts);
    const Camera* camera = Camera::main();
    if (crosshair == nullptr || camera == nullptr) {
        return;
    }
    // Without a screen point for the target, the crosshair stays where it is.
    if (const std::optional<glm::vec3> target = ZoomTargetScreenPoint(_contexts, *camera)) {
        CrosshairRect(*crosshair)->position({target->x, target->y});
    }
}

} // namespace Quillon
