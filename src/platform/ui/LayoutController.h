#pragma once

#include "platform/scene/Behaviour.h"

#include <vector>

namespace Quillon {

class RectTransform;

// Something that sizes or places rectangles once per layout pass (a layout group, a content size
// fitter). The pass runs the enabled controllers parents first, so a group sizes a child before
// the child lays out its own children.
class LayoutController : public Behaviour {
public:
    ~LayoutController() override;

    void OnEnable() override;
    void OnDisable() override;

    // Sizes come before placing children on the same object.
    virtual int passOrder() const = 0;
    virtual void ApplyLayout() = 0;

    // Every enabled controller, in the order they were enabled.
    static const std::vector<LayoutController*>& enabledControllers();

private:
    bool _registered = false;
};

} // namespace Quillon
