/*
 * Lists the camera tuning's fields for reflection and holds the destructor.
 */
#include "game/Features/Camera/CameraConfig.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

// The validation messages for the blend time and the fields of view quote these same names, so
// rename a field in both places.
QUILLON_REFLECT(CameraConfig, field("isZoomInput", &CameraConfig::isZoomInput),
                field("blendDuration", &CameraConfig::blendDuration),
                field("mainCameraFov", &CameraConfig::mainCameraFov),
                field("zoomCameraFov", &CameraConfig::zoomCameraFov),
                field("gunCameraFov", &CameraConfig::gunCameraFov),
                field("gunCameraZoomFov", &CameraConfig::gunCameraZoomFov),
                field("playerLookAtDumping", &CameraConfig::playerLookAtDumping))

CameraConfig::~CameraConfig() = default;

} // namespace Quillon
