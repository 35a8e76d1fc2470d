#pragma once

#include "game/Common/UI/CanvasGroupAnimation.h"

namespace Quillon {

// Fades the group in (from 0) or out (from 1), linearly, in real time.
class CanvasGroupFadeAnimation final : public CanvasGroupAnimation {
public:
    float duration = 0.25f;
    bool isIn = true;

    void Initialize(CanvasGroup& canvasGroup) override {}
    Tween Animate(CanvasGroup& canvasGroup) override;
};

} // namespace Quillon
