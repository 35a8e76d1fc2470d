/*
 * Subscribes signal behaviours: Init creates a Meta entity carrying the listener, then runs the
 * OnLoaded hook. OnDestroy and the destructor both release that entity.
 */
#include "game/Features/Signals/SignalListener.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"

namespace Quillon {

SignalListener::~SignalListener() {
    DestroyListenerEntity(_listenerEntity);
}

void SignalListener::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void SignalListener::Init(Contexts& contexts) {
    if (_listenerEntity) {
        return; // injected again: keep the one listener
    }
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddAnySignalListener(static_cast<IAnySignalListener*>(this));
    // Set before OnLoaded, so an injection triggered from inside that hook finds the listener and
    // returns early.
    _listenerEntity = entity;
    OnLoaded();
}

void SignalListener::OnDestroy() {
    DestroyListenerEntity(_listenerEntity);
}

} // namespace Quillon
