#pragma once

namespace Quillon {

// The crosshair's settings, a plain record inside PlayerConfig.
class CrosshairConfig {
public:
    // Free-aim crosshair speed, in screen pixels per inch of drag per second.
    float freeSpeed = 0.0f;
    // Zoom target steering speed when fully zoomed in, and when fully zoomed out.
    float zoomInspeed = 0.0f;
    float zoomOutspeed = 0.0f;
    // Share (0 to 1) of the remaining distance the zoom-mode crosshair covers per frame.
    float dumping = 0.0f;
    // Put the zoom target back in front of the camera while not zoomed.
    bool recenterOnZoomOut = false;
};

} // namespace Quillon
