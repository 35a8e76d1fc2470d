/*
 * Registers the class and its HardwareButton base for reflection.
 */
#include "game/Common/UI/ModalHardwareButton.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ModalHardwareButton, base<HardwareButton>())

} // namespace Quillon
