#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

#include <glm/vec2.hpp>

namespace Quillon {

class Application;
class Contexts;
class InputConfig;

// A swipe as a quick flick: from the press, once the pointer is more than `minDistance` inches away
// within `swipe.time` seconds, a Swipe holding its speed in pixels per second (unscaled time).
class SwipeDetector final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Update() override;

private:
    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    Application* _application = nullptr;
    bool _tracking = false;
    glm::vec2 _start{0.0f};
    double _startTime = 0.0;
};

} // namespace Quillon
