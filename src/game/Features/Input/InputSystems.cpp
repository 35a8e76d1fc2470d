/*
 * Builds the input feature from its single pointer-sampling system.
 */
#include "game/Features/Input/InputSystems.h"

#include "game/Features/Input/ScreenInputSystem.h"

namespace Quillon {

InputSystems::InputSystems(Contexts& contexts) : InjectableFeature("InputSystems") {
    Add<ScreenInputSystem>(contexts);
}

} // namespace Quillon
