/*
 * Puts the Camera found on its own object into the Meta context as the unique MainCamera and keeps
 * a reference to the entity made for it. Inject resolves the contexts and hands over to Init, and
 * OnDestroy gives the entity up again.
 */
#include "game/Features/Camera/AddMainCameraEntity.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(AddMainCameraEntity)

void AddMainCameraEntity::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void AddMainCameraEntity::Init(Contexts& contexts) {
    if (_entity) {
        return; // injected again: keep the one entity
    }
    Camera* camera = GetComponent<Camera>();
    if (camera == nullptr) {
        throw std::runtime_error(ToString() + ": the object has no Camera");
    }
    // Checked before setting, so the message can name the camera that already holds the place.
    if (contexts.meta->hasMainCamera()) {
        throw std::runtime_error(ToString() + ": a MainCamera is registered already (" +
                                 contexts.meta->mainCamera().camera->ToString() + ")");
    }
    _entity = contexts.meta->SetMainCamera(camera);
}

void AddMainCameraEntity::OnDestroy() {
    DestroyListenerEntity(_entity);
}

} // namespace Quillon
