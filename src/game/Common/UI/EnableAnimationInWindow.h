#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Animator;
class Window;

// Runs the animator of its object only while its window is open.
class EnableAnimationInWindow final : public Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnWindowOpened(Window* window);
    void OnWindowClosed(Window* window);

private:
    Animator* _animator = nullptr;
    Ref<Window> _window;
};

} // namespace Quillon
