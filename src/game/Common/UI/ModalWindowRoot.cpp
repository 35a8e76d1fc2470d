/*
 * Hands its scene object to the modal service as the root for dialogs; a repeated injection
 * returns early, so this happens once.
 */
#include "game/Common/UI/ModalWindowRoot.h"

#include "game/Common/UI/ModalService.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ModalWindowRoot)

void ModalWindowRoot::Inject(DiContainer& container) {
    if (_modalService != nullptr) {
        return;
    }
    _modalService = &container.Resolve<ModalService>();
    _modalService->SetRoot(sceneObject());
}

} // namespace Quillon
