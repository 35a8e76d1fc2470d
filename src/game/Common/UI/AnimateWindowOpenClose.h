#pragma once

#include "game/Common/UI/CanvasGroupAnimation.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ConfigRef.h"
#include "platform/tween/Tween.h"

namespace Quillon {

class CanvasGroup;
class Window;

// Plays `animationOpen` on its window's canvas group when the window opens and `animationClose`
// when it closes; each start stops the other animation if it is still running.
class AnimateWindowOpenClose final : public Behaviour {
public:
    ConfigRef<CanvasGroupAnimation> animationOpen;
    ConfigRef<CanvasGroupAnimation> animationClose;

    ~AnimateWindowOpenClose() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWindowOpened(Window* window);
    void OnWindowClosed(Window* window);

private:
    void Play(CanvasGroupAnimation* animation);
    void StopRunning();

    CanvasGroup* _group = nullptr;
    Window* _window = nullptr;
    Tween _running;
    CanvasGroupAnimation* _runningAnimation = nullptr;
    bool _initialized = false;
};

} // namespace Quillon
