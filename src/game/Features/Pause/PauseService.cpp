#include "game/Features/Pause/PauseService.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"
#include "platform/tween/Ease.h"

namespace Quillon {

namespace {
Tween MakeTimeScaleTween(Application& application, float endValue, Ease ease) {
    Tween tween = Tween::To([&application] { return application.timeScale(); },
                            [&application](float scale) { application.timeScale(scale); }, endValue,
                            PauseService::kTweenDuration);
    // Each restart starts from the time scale of that moment, so pausing and unpausing midway
    // turns around smoothly instead of jumping back to where the tween first started.
    tween.SetEase(ease).SetUnscaled().SetAutoKill(false).SetRecaptureOnRestart().Pause();
    return tween;
}
} // namespace

PauseService::~PauseService() {
    _pauseTween.Kill();
    _unpauseTween.Kill();
}

void PauseService::Inject(DiContainer& container) {
    _contexts = &container.Resolve<Contexts>();
    _application = &container.Resolve<Application>();
    Init();
}

void PauseService::Init() {
    if (_pauseTween.IsActive()) {
        return; // injected again: keep the tweens made the first time
    }
    _pauseTween = MakeTimeScaleTween(*_application, 0.0f, Ease::OutQuad);
    _unpauseTween = MakeTimeScaleTween(*_application, 1.0f, Ease::InQuad);
}

bool PauseService::IsPaused() const {
    return _contexts->game->isPaused();
}

void PauseService::SetPause(bool value) {
    if (IsPaused() == value) {
        return;
    }
    _contexts->game->isPaused(value);
    if (value) {
        _unpauseTween.Pause();
        _pauseTween.Restart();
    } else {
        _pauseTween.Pause();
        _unpauseTween.Restart();
    }
}

} // namespace Quillon
