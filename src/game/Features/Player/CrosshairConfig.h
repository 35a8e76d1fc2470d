#pragma once

namespace Quillon {

// The crosshair's settings, a plain record inside PlayerConfig.
class CrosshairConfig {
public:
    // Free-aim speed: screen pixels per inch of drag per second.
    float freeSpeed = 0.0f;
    // How fast a drag steers the zoom target when fully zoomed in, and when fully zoomed out.
    float zoomInspeed = 0.0f;
    float zoomOutspeed = 0.0f;
    // Share (0 to 1) of the remaining distance the zoom-mode crosshair covers per frame once zoomed in.
    float dumping = 0.0f;
    // Put the zoom target back in front of the camera when not zoomed.
    bool recenterOnZoomOut = false;
};

} // namespace Quillon
