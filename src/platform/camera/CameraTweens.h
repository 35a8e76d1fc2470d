#pragma once

#include "platform/tween/Tween.h"

namespace Quillon {

class Camera;

// Tweens `camera`'s field of view to `endValue` degrees. The camera is the tween's target, so
// KillCameraTweens stops it and destroying the camera kills it.
Tween DOFieldOfView(Camera& camera, float endValue, float duration);

// Kills every tween on `camera`; returns how many.
int KillCameraTweens(Camera& camera, bool complete = false);

} // namespace Quillon
