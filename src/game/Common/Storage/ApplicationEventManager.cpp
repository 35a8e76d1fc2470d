/*
 * Relays engine callbacks to event subscribers. The pause flag passes through unchanged, so
 * subscribers must tell pausing from resuming themselves.
 */
#include "game/Common/Storage/ApplicationEventManager.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(ApplicationEventManager)

void ApplicationEventManager::OnApplicationQuit() {
    _applicationQuit.Invoke();
}

void ApplicationEventManager::OnApplicationPause(bool paused) {
    _applicationPause.Invoke(paused);
}

} // namespace Quillon
