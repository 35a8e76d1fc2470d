#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

namespace Quillon {

class Contexts;
class Transform;

// On the core scene's gun model: on every entry into the main menu the player's muzzle becomes
// this model's `gunPoint`. A level without a player is left alone.
class AddGunPointEntity final : public Behaviour, public IInjectable, public IAnyGameStateListener {
public:
    Ref<Transform> gunPoint;

    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnDestroy() override;

private:
    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
