#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class TweenAnimation;

// Slides its object in and out with the designer tween on it: MoveIn shows the object and plays
// the tween from its start, MoveOut plays it back. At load it hides its object, once, so an
// object moved in later is not hidden again by its own first activation.
class MoveInOutAnimation final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;

    void MoveIn();
    void MoveOut();

private:
    TweenAnimation& animation();

    TweenAnimation* _animation = nullptr;
    bool _loaded = false;
};

} // namespace Quillon
