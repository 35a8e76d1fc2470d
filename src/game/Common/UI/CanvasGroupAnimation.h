#pragma once

#include "platform/reflect/ConfigAsset.h"
#include "platform/tween/Tween.h"

namespace Quillon {

class CanvasGroup;

// An animation of a canvas group, kept as a configuration asset and shared by the windows using it.
class CanvasGroupAnimation : public ConfigAsset {
public:
    virtual void Initialize(CanvasGroup& canvasGroup) = 0;
    // Starts the animation; returns its tween, so a caller can stop it.
    virtual Tween Animate(CanvasGroup& canvasGroup) = 0;
    // Stops a tween Animate returned before it ends.
    virtual void Stop(const Tween& running) { running.Kill(); }
};

} // namespace Quillon
