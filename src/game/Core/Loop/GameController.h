#pragma once

#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class DiContainer;
class FixedStepSystems;
class FrameTimer;
class InjectableFeature;
class VariableStepSystems;

// Runs the two system trees: the fixed-step tree on every fixed step, the per-frame tree on
// every rendered frame, each execute then cleanup; tears both down when destroyed.
class GameController final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(VariableStepSystems& variableStepSystems, FixedStepSystems& fixedStepSystems,
              FrameTimer& frameTimer, DiContainer& container);
    void Init(InjectableFeature& variableStepSystems, InjectableFeature& fixedStepSystems,
              FrameTimer& frameTimer, DiContainer& container);
    // Takes any two trees, so tools and tests can run purpose-made ones.
    void InitCoreSystems(InjectableFeature& variableStepSystems, InjectableFeature& fixedStepSystems,
                         DiContainer& container);

    void VariableStepUpdate();
    void FixedStepUpdate();

    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    InjectableFeature* _variableStepSystems = nullptr;
    InjectableFeature* _fixedStepSystems = nullptr;
    FrameTimer* _frameTimer = nullptr;
    bool _tornDown = false;
};

} // namespace Quillon
