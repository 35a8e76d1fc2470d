/*
 * Animates a camera's field of view through its getter and setter, using the camera's address as
 * the key by which KillCameraTweens later finds the tween.
 */
#include "platform/camera/CameraTweens.h"

#include "platform/camera/Camera.h"
#include "platform/tween/TweenManager.h"

namespace Quillon {

Tween DOFieldOfView(Camera& camera, float endValue, float duration) {
    Camera* target = &camera;
    return Tween::To([target] { return target->fieldOfView(); },
                     [target](float degrees) { target->fieldOfView(degrees); }, endValue, duration)
        .SetTarget(target);
}

int KillCameraTweens(Camera& camera, bool complete) {
    return Tween::manager().KillByTarget(&camera, complete);
}

} // namespace Quillon
