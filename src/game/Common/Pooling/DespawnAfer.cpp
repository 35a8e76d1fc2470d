#include "game/Common/Pooling/DespawnAfer.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "platform/async/Awaitables.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

QUILLON_REFLECT(DespawnAfer, field("delay", &DespawnAfer::delay))

void DespawnAfer::Inject(DiContainer& container) {
    _objectPoolService = &container.Resolve<IObjectPoolService>();
}

// The wait is a routine of this behaviour, so parking the object cancels it: a countdown from an
// earlier life never sends back the object handed out again.
void DespawnAfer::OnEnable() {
    StartRoutine(DespawnLater());
}

void DespawnAfer::Despawn() {
    if (sceneObject().activeSelf() && _objectPoolService != nullptr) {
        _objectPoolService->Destroy(sceneObject());
    }
}

Task<> DespawnAfer::DespawnLater() {
    co_await Seconds(delay, Clock::Scaled);
    Despawn();
}

} // namespace Quillon
