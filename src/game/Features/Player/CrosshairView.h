#pragma once

#include <glm/vec2.hpp>

namespace Quillon {

class Contexts;
class InputEntity;
class RectTransform;

// The crosshair entity, or null when no crosshair is in the scene (or it lacks its rectangle).
InputEntity* CrosshairEntity(Contexts& contexts);
RectTransform* CrosshairRect(InputEntity& crosshair);

// Shows or hides the crosshair's object, touching it only when that changes something.
void ShowCrosshair(InputEntity& crosshair, bool shown);

} // namespace Quillon
