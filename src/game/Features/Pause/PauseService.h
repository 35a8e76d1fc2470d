#pragma once

#include "platform/di/IInjectable.h"
#include "platform/tween/Tween.h"

namespace Quillon {

class Application;
class Contexts;

// Pauses game time smoothly: the unique Game flag Paused marks the pause and the engine's time
// scale is tweened to 0 (or back to 1) over 0.2 s of unscaled time.
class PauseService final : public IInjectable {
public:
    static constexpr float kTweenDuration = 0.2f;

    PauseService() = default;
    ~PauseService() override;
    PauseService(const PauseService&) = delete;
    PauseService& operator=(const PauseService&) = delete;

    // Resolves the contexts and the application whose time scale it tweens, then Init().
    void Inject(DiContainer& container) override;
    // Makes the two reusable time-scale tweens, stopped.
    void Init();

    bool IsPaused() const;
    void SetPause(bool value);

private:
    Contexts* _contexts = nullptr;
    Application* _application = nullptr;
    Tween _pauseTween;
    Tween _unpauseTween;
};

} // namespace Quillon
