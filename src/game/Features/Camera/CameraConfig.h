#pragma once

#include "platform/reflect/ConfigAsset.h"

namespace Quillon {

// Camera rig tuning, one shared instance bound by its type. The crosshair reads the mode and the
// fields of view too.
class CameraConfig : public ConfigAsset {
public:
    // Out of line: anchors the type here, so using it links this file and its registration.
    ~CameraConfig() override;

    // Zoom mode: zooming and drag-steering of the zoom target are on; otherwise free aim.
    bool isZoomInput = false;
    // Seconds of the default blend between virtual cameras and of the gun camera's lens tweens.
    float blendDuration = 0.0f;
    // Fields of view, degrees.
    float mainCameraFov = 60.0f;
    float zoomCameraFov = 30.0f;
    float gunCameraFov = 60.0f;
    float gunCameraZoomFov = 30.0f;
    // Smoothing time of the camera's follow of the look-at marker, seconds.
    float playerLookAtDumping = 0.0f;
};

} // namespace Quillon
