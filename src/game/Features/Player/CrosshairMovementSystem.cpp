/*
 * Turns drag input into crosshair movement while free aim is active. The collector wakes the
 * system when a drag is added, and Execute then scales the drag by speed and frame time and writes
 * the clamped result to the crosshair's rectangle. The rectangle is the only record of the
 * position, so each move starts from where the last one ended.
 */
#include "game/Features/Player/CrosshairMovementSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Input/InputMatcher.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Player/CrosshairView.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Screen.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Quillon {

CrosshairMovementSystem::CrosshairMovementSystem(Contexts& contexts)
    : ReactiveSystem(contexts.input->CreateCollector(InputMatcher::DragInput().Added())),
      _contexts(contexts) {}

void CrosshairMovementSystem::Inject(DiContainer& container) {
    _playerConfig = &container.Resolve<PlayerConfig>();
    _cameraConfig = &container.Resolve<CameraConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

bool CrosshairMovementSystem::Filter(InputEntity& entity) {
    return entity.hasDragInput();
}

void CrosshairMovementSystem::Execute(std::span<InputEntity* const> entities) {
    InputEntity* crosshair = CrosshairEntity(_contexts);
    // In zoom mode CrosshairPositionSystem writes the same rectangle, so a drag must not move it
    // here.
    if (_cameraConfig->isZoomInput || !InGameplay(_contexts) || crosshair == nullptr) {
        return;
    }
    RectTransform& rect = *CrosshairRect(*crosshair);
    const glm::vec2 drag = entities.front()->dragInput().value;
    // A drag of 0.5 inches at a freeSpeed of 2000 over a 0.02 s frame moves it 20 pixels.
    const glm::vec2 moved =
        rect.position() + drag * _playerConfig->crosshairConfig.freeSpeed * _frameTimer->DeltaTime();
    // The clamp holds the rectangle's position, not its edges: on a 1920 pixel wide screen, 1910
    // plus 20 ends at 1920.
    rect.position({std::clamp(moved.x, 0.0f, static_cast<float>(Screen::width())),
                   std::clamp(moved.y, 0.0f, static_cast<float>(Screen::height()))});
}

} // namespace Quillon
