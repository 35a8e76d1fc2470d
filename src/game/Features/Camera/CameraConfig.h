#pragma once

#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Camera rig tuning, one shared instance bound by its type. Fields of view are vertical, in degrees.
class CameraConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~CameraConfig() override;

    // Zooming while a shot loads, and steering the zoom target by dragging.
    bool isZoomInput = false;
    // Seconds: the blend between virtual cameras and the gun camera's field-of-view tweens.
    float blendDuration = 0.0f;
    float mainCameraFov = 60.0f;
    float zoomCameraFov = 30.0f;
    float gunCameraFov = 60.0f;
    float gunCameraZoomFov = 40.0f;
    // Damping of the player's look-at.
    float playerLookAtDumping = 0.0f;
};

} // namespace Quillon
