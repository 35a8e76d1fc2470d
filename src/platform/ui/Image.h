#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace Quillon {

// A coloured rectangle or sprite; `fillAmount` (0 to 1) shows part of it, as bars and timers do.
class Image final : public Graphic {
public:
    float fillAmount() const { return _fillAmount; }
    void fillAmount(float value);

    std::string _sprite;
    float _fillAmount = 1.0f;
};

} // namespace Quillon
