#pragma once

namespace Quillon {

class Application;

// A per-step snapshot of the engine's clocks, shared by every system. Only Update writes it.
class FrameTimer {
public:
    explicit FrameTimer(Application& application);

    void Update();

    float DeltaTime() const { return _deltaTime; }
    float ScaledTime() const { return _scaledTime; }
    float SimulationTime() const { return _simulationTime; }
    float UnscaledTime() const { return _unscaledTime; }
    // Read once at construction: physics advances by this, whatever the engine setting becomes.
    float FixedStep() const { return _fixedStep; }

private:
    Application& _application;
    float _deltaTime = 0;
    float _scaledTime = 0;
    float _simulationTime = 0;
    float _unscaledTime = 0;
    float _fixedStep = 0;
};

} // namespace Quillon
