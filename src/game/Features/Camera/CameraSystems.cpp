/*
 * Builds the camera feature, which runs a single system, ZoomLookAtMovementSystem.
 */
#include "game/Features/Camera/CameraSystems.h"

#include "game/Features/Camera/ZoomLookAtMovementSystem.h"

namespace Quillon {

CameraSystems::CameraSystems(Contexts& contexts) : InjectableFeature("CameraSystems") {
    Add<ZoomLookAtMovementSystem>(contexts);
}

} // namespace Quillon
