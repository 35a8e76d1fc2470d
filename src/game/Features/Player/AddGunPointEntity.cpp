/*
 * Waits for game-state changes through a listener entity and hands this model's gun point to the
 * player. Init creates the listener once, OnAnyGameState does the handover, and OnDestroy removes
 * the listener, which holds a reference to this object.
 */
#include "game/Features/Player/AddGunPointEntity.h"

#include "game/Core/Entities/GameStateListenerEntity.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/ListenerEntity.h"
#include "platform/di/DiContainer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT(AddGunPointEntity, field("gunPoint", &AddGunPointEntity::gunPoint))

void AddGunPointEntity::Inject(DiContainer& container) {
    Init(container.Resolve<Contexts>());
}

void AddGunPointEntity::Init(Contexts& contexts) {
    // Set before the listener exists, because OnAnyGameState reads it.
    _contexts = &contexts;
    if (_listener) {
        return; // injected again: keep the one listener
    }
    _listener = GameStateListenerEntity(*contexts.meta, *this);
}

void AddGunPointEntity::OnAnyGameState(MetaEntity&, GameState current, GameState) {
    if (current != GameState::MainMenu) {
        return;
    }
    // Looked up on each change, so no player pointer is kept between levels.
    if (GameEntity* player = _contexts->game->playerEntity()) {
        player->ReplaceGunPoint(gunPoint.get());
    }
}

void AddGunPointEntity::OnDestroy() {
    DestroyListenerEntity(_listener);
}

} // namespace Quillon
