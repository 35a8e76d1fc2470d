#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class FrameTimer;
class InputConfig;

// Samples the primary pointer every frame into the one screen-input entity: Position and
// PreviousPosition, a history of positions at least `inputQueueTime` apart (newest first), and
// Pressed while the primary button is held. Keeps its last values while the game is paused.
class ScreenInputSystem final : public IInitializeSystem, public IExecuteSystem, public IInjectable {
public:
    explicit ScreenInputSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Initialize() override;
    void Execute() override;

private:
    void SampleHistory(float now);

    Contexts& _contexts;
    InputConfig* _inputConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
