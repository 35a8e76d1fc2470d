#pragma once

#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Camera rig tuning, one shared instance bound by its type.
class CameraConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~CameraConfig() override;

    bool isZoomInput = false;   // zooming and drag-steering are on
    float blendDuration = 0.5f; // seconds between virtual cameras, and of the gun camera's fov tweens
    float mainCameraFov = 60.0f;
    float zoomCameraFov = 30.0f;
    float gunCameraFov = 60.0f;
    float gunCameraZoomFov = 40.0f;
    float playerLookAtDumping = 0.3f; // smoothing time of the camera's follow of the look-at marker
};

} // namespace Quillon
