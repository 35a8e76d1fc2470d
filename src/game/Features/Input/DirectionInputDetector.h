#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerHandlers.h"

#include <glm/vec2.hpp>

namespace Quillon {

class Contexts;
class InputConfig;

// A floating joystick: the press point is its centre; DirectionInput (length 0 to 1) exists while
// it is held. A finger further than `dragSize` inches drags the centre after it. Measured with the
// screen's raw dots per inch.
class DirectionInputDetector final : public Behaviour,
                                     public IInjectable,
                                     public IPointerDownHandler,
                                     public IDragHandler,
                                     public IPointerUpHandler {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts, InputConfig& inputConfig);
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    // A joystick switched off or destroyed while held lets go.
    void OnDisable() override;

    glm::vec2 referencePoint() const { return _referencePoint; }

private:
    void Release();

    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    glm::vec2 _referencePoint{0.0f};
    bool _held = false;
};

} // namespace Quillon
