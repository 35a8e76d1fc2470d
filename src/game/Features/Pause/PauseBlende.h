#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPausedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPausedRemovedListener.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// A full-screen overlay shown while the game is paused. Its listener entity is a Game entity, so
// a level change (which resets the Game context) ends its registration.
class PauseBlende final : public Behaviour,
                          public IAnyPausedListener,
                          public IAnyPausedRemovedListener,
                          public IInjectable {
public:
    void Inject(DiContainer& container) override;
    // Registers on an entity of its own and hides its object.
    void Init(Contexts& contexts);

    void OnAnyPaused(GameEntity& entity) override;
    void OnAnyPausedRemoved(GameEntity& entity) override;
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    SceneObject* _gameObject = nullptr;
    EntityRef<GameEntity> _listener;
};

} // namespace Quillon
