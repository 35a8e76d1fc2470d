/*
 * Creates a separate input entity for each drag event, so several in one frame are not merged.
 */
#include "game/Features/Input/DragInputDetector.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Input/ScreenDensity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(DragInputDetector)

void DragInputDetector::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void DragInputDetector::OnDrag(const PointerEventData& event) {
    if (_contexts == nullptr) {
        return;
    }
    // At 144 dots per inch, a delta of 72 pixels becomes 0.5.
    _contexts->input->CreateEntity()->AddDragInput(event.delta / GestureDpi());
}

} // namespace Quillon
