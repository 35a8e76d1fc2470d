#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

namespace Quillon {

class Contexts;

// A touch area's drags as input: every drag event becomes a DragInput entity holding the frame's
// pointer movement in inches.
class DragInputDetector final : public Behaviour, public IInjectable, public IDragHandler {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts) { _contexts = &contexts; }
    void OnDrag(const PointerEventData& event) override;

private:
    Contexts* _contexts = nullptr;
};

} // namespace Quillon
