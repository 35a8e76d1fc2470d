#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace Quillon {

class CanvasGroup;

// Covers the display during start-up and fades out once BootDone is raised.
class BootLoadingScreenView final : public Behaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    float duration = 1.0f;
    float delay = 0.25f;
    Ease ease = Ease::Linear;

    void Awake() override;
    void OnDestroy() override;
    void OnBootDone();

private:
    bool _subscribed = false;
};

} // namespace Quillon
