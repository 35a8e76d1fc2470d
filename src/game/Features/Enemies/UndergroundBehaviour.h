#pragma once

#include "game/Core/Entities/Generated/Listeners/IStartedListener.h"
#include "game/Core/Entities/Generated/Listeners/IUndergroundListener.h"
#include "game/Core/Entities/Generated/Listeners/IUndergroundRemovedListener.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TemplateRef.h"

#include <vector>

namespace Quillon {

class Animator;
class Collider;
class IObjectPoolService;

// The rise of a body: an underground body lies buried with some parts hidden, rises a random 0 to
// 1 seconds after its start, and walks off `timeToRise` seconds after that. Every body runs the
// sequence; for one that was never underground only the rise trigger shows.
class UndergroundBehaviour final : public Behaviour,
                                   public ISceneObjectExtender,
                                   public IInjectable,
                                   public IUndergroundListener,
                                   public IUndergroundRemovedListener,
                                   public IStartedListener {
public:
    static const int UNDERGROUND;
    static const int RISE;

    // Designer fields. `view` is not used.
    Ref<SceneObject> view;
    float timeToRise = 0.0f;
    std::vector<Ref<Collider>> disableCollidersUntilUp;
    std::vector<Ref<SceneObject>> disableObjectsUntilUp;
    // A pooled dust effect (ParticleSystemPooled) raised where the body rises, faded out (its
    // FadeParticles) as the body walks off. Optional.
    TemplateRef riseDustTemplate;

    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void OnDisable() override;

    void OnEntityCreated(Contexts& contexts, SceneObjectEntity& goe) override;
    void OnEntityDestroyed(Contexts& contexts, SceneObjectEntity& goe) override {}

    void OnUnderground(GameEntity& entity) override;
    void OnUndergroundRemoved(GameEntity& entity) override;
    void OnStarted(GameEntity& entity) override;

    void Rise();

    // This body's wait between its start and the rise trigger, drawn once per instance.
    float riseDelay() const { return _riseDelay; }
    // This body's wait between the rise trigger and walking: its own `timeToRise`.
    float walkDelay() const { return timeToRise; }
    bool risen() const { return _risen; }

private:
    Task<> RiseDelay();
    Task<> MoveAfterRise();
    void ShowParts(bool shown);
    void RaiseDust();
    void SettleDust();

    Ref<Animator> _animator;
    IObjectPoolService* _objectPoolService = nullptr;
    Ref<SceneObject> _riseDust;
    Contexts* _contexts = nullptr;
    SceneObjectEntity* _goe = nullptr;
    Task<> _riseRoutine;
    float _riseDelay = 0.0f;
    bool _risen = false;
};

} // namespace Quillon
