#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Features/GameState/GameState.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Contexts;

// Shows `toEnable` while the game state is one of `states`, hides it otherwise. With a delay the
// showing waits that long (scaled time); a later state change does not cancel a pending show.
class EnableOnGameState final : public Behaviour, public IAnyGameStateListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    // Registers the behaviour as a listener on an entity of its own.
    void Init(Contexts& contexts);

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnDestroy() override;

    Ref<SceneObject> toEnable;
    std::vector<GameState> states;
    float delay = 0.0f;

private:
    Task<> ActivateAfterDelay();

    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
