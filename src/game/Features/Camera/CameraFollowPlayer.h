#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// On entering the main menu, the virtual camera on its object follows the player, if there is one.
// The follow is weak: the level's unload leaves the camera where it was, not on a freed transform.
class CameraFollowPlayer final : public Behaviour, public IAnyGameStateListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
