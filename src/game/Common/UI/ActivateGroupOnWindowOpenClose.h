#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace Quillon {

class CanvasGroup;
class Window;

// Shows its own canvas group `delayOpen` seconds of real time after its window opens and hides it
// `delayClose` seconds after it closes; the later of an open and a close wins.
class ActivateGroupOnWindowOpenClose final : public Behaviour {
public:
    float delayOpen = 0.0f;
    float delayClose = 0.0f;

    ~ActivateGroupOnWindowOpenClose() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnWindowOpened(Window* window);
    void OnWindowClosed(Window* window);

private:
    void Schedule(float delay, bool show);

    CanvasGroup* _group = nullptr;
    Ref<Window> _window;
    Tween _pending;
};

} // namespace Quillon
