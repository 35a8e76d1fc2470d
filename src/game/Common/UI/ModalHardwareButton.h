#pragma once

#include "game/Common/UI/HardwareButton.h"

namespace Quillon {

// The back key of a dialog's button.
class ModalHardwareButton final : public HardwareButton {};

} // namespace Quillon
