#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace Quillon {

class Contexts;

// The continue button of the result screens: a click asks the level flow for the next level after
// a won round, or the same level again after a lost one.
class ContinueGameRequestButton final : public Behaviour, public IInjectable, public IPointerClickHandler {
public:
    void Inject(DiContainer& container) override;

    // Called by the UI on a click of the button on this object.
    void OnClick();
    void OnPointerClick(const PointerEventData& event) override;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Quillon
