/*
 * Switches its scene object on when the Paused flag appears and off when it goes. Init registers
 * both callbacks on one new Game entity, and OnDestroy hands that entity over for destruction.
 */
#include "game/Features/Pause/PauseBlende.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(PauseBlende)

void PauseBlende::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void PauseBlende::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    _contexts = &contexts;
    GameEntity* listener = contexts.game->CreateEntity();
    listener->AddAnyPausedListener(static_cast<IAnyPausedListener*>(this));
    listener->AddAnyPausedRemovedListener(static_cast<IAnyPausedRemovedListener*>(this));
    // This reference is what the check at the top tests, so a repeated Init adds no second entity.
    _listener = listener;
    _gameObject = &sceneObject();
    // The overlay starts hidden and waits for the next callback to show it.
    _gameObject->SetActive(false);
}

void PauseBlende::OnAnyPaused(GameEntity& entity) {
    _gameObject->SetActive(true);
}

void PauseBlende::OnAnyPausedRemoved(GameEntity& entity) {
    _gameObject->SetActive(false);
}

void PauseBlende::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
