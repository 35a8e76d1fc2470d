#pragma once

#include "game/Common/UI/CanvasGroupAnimation.h"
#include "platform/tween/Sequence.h"

#include <memory>
#include <unordered_map>

namespace Quillon {

// Fades the group in while its scale bounces from `bounceSize` to its own, in real time. Each
// group's sequence is made once by Initialize and replayed by Animate.
class CanvasGroupBouncyAnimation final : public CanvasGroupAnimation {
public:
    float fadeDuration = 0.2f;
    float bounceDuration = 0.6f;
    float bounceSize = 0.8f;

    ~CanvasGroupBouncyAnimation() override;

    void Initialize(CanvasGroup& canvasGroup) override;
    // Needs Initialize for that group first; without, it does nothing and returns no tween.
    Tween Animate(CanvasGroup& canvasGroup) override;
    // The group's sequence is kept for the next Animate: paused, not killed.
    void Stop(const Tween& running) override { running.Pause(); }

private:
    std::unique_ptr<std::unordered_map<int, Sequence>> _cache;
};

} // namespace Quillon
