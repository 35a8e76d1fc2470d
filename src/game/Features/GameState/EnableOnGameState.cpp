/*
 * Switches a scene object on or off according to the current game state. Init registers the
 * behaviour as a listener, and each state event then either sets the object's activity at once or
 * starts a routine that shows it after the delay.
 */
#include "game/Features/GameState/EnableOnGameState.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/async/Awaitables.h"
#include "platform/async/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>

namespace Quillon {

QUILLON_REFLECT(EnableOnGameState, field("toEnable", &EnableOnGameState::toEnable),
                field("states", &EnableOnGameState::states), field("delay", &EnableOnGameState::delay))

void EnableOnGameState::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void EnableOnGameState::Init(Contexts& contexts) {
    if (_listener) {
        return; // injected again: keep the one listener
    }
    _listener = GameStateListenerEntity(*contexts.meta, *this);
}

void EnableOnGameState::OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) {
    const bool match = std::find(states.begin(), states.end(), current) != states.end();
    // Only showing is delayed. With `states` holding Gameplay and a delay of 2, entering Gameplay
    // starts the routine, while entering MainMenu hides the object immediately. An empty `states`
    // never matches.
    if (match && delay > 0.0f) {
        // Like an engine routine, a delayed show needs this object active to run.
        if (!sceneObject().activeInHierarchy()) {
            Log::Warning(ToString() + ": delayed show not started: the object is inactive");
            return;
        }
        StartRoutine(ActivateAfterDelay());
    } else {
        toEnable->SetActive(match);
    }
}

Task<> EnableOnGameState::ActivateAfterDelay() {
    // Scaled time, so the wait stands still while the time scale is zero.
    co_await Seconds(delay, Clock::Scaled);
    toEnable->SetActive(true);
}

void EnableOnGameState::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
