#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/Entities/Generated/Listeners/IDeadListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/TemplateRef.h"

namespace Quillon {

class IObjectPoolService;

// A building's fall as the player sees it: when the building dies, a pooled dust effect
// (ParticleSystemPooled) bursts at its foot and goes back to its pool once it has played out.
class BuildingCollapseView final : public Behaviour,
                                   public ISceneObjectExtender,
                                   public IInjectable,
                                   public IDeadListener {
public:
    TemplateRef collapseEffectTemplate;

    void Inject(DiContainer& container) override;
    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnDead(GameEntity& entity) override;
    void OnDestroy() override;

private:
    void StopListening();

    IObjectPoolService* _objectPoolService = nullptr;
    EntityRef<GameEntity> _entity;
};

} // namespace Quillon
