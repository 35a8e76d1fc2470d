#include "platform/app/Application.h"

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/camera/CameraBrain.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/navigation/Navigation.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiLayoutPass.h"

#include "platform/async/Log.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Quillon {
namespace {

// Rounding slack when comparing accumulated clocks, far below any step length.
constexpr double kClockEpsilon = 1e-9;

// Calls `handler` on each listener, going over a copy so that a listener may remove itself; one
// that throws is logged and the others still hear.
template <class... Args>
void NotifyListeners(std::vector<ApplicationListener*> listeners, const char* handlerName,
                     void (ApplicationListener::*handler)(Args...), Args... args) {
    for (ApplicationListener* listener : listeners) {
        try {
            (listener->*handler)(args...);
        } catch (...) {
            Log::Error(std::string(handlerName) +
                       " of a listener failed: " + DescribeException(std::current_exception()));
        }
    }
}

} // namespace

const char* ToString(LoopPhase phase) {
    switch (phase) {
    case LoopPhase::Input:
        return "Input";
    case LoopPhase::BeforeFixedUpdate:
        return "BeforeFixedUpdate";
    case LoopPhase::AfterFixedUpdate:
        return "AfterFixedUpdate";
    case LoopPhase::BeforeUpdate:
        return "BeforeUpdate";
    case LoopPhase::AfterUpdate:
        return "AfterUpdate";
    case LoopPhase::Tweens:
        return "Tweens";
    case LoopPhase::AfterLateUpdate:
        return "AfterLateUpdate";
    case LoopPhase::EndOfFrame:
        return "EndOfFrame";
    case LoopPhase::Draw:
        return "Draw";
    }
    return "?";
}

Application::Application(ApplicationSettings settings)
    : _settings(std::move(settings)), _scenes(_settings.assetRoot) {
    if (_settings.fixedDeltaTime <= 0) {
        throw std::invalid_argument("fixedDeltaTime must be positive");
    }
    if (_settings.targetFrameRate <= 0) {
        throw std::invalid_argument("targetFrameRate must be positive");
    }
    _fixedStep = StepFromSetting(_settings.fixedDeltaTime);
    // The engine's own modules: input is read at the start of the frame, agents walk after Update,
    // tweens move after the routines, cameras take their view after LateUpdate.
    Input::Reset();
    Screen::Reset();
    AddHook(
        LoopPhase::Input, "Input", [] { Input::BeginFrame(); }, -1000);
    // After the fixed steps, before Update: a drag made in a frame lives until the next fixed step
    // has read it, and the frame's systems see it too.
    PointerEvents::Reset();
    // Layout first, so the pointer hits the rectangles the frame's layout gives.
    AddHook(
        LoopPhase::BeforeUpdate, "UI layout", [] { UiLayoutPass::Run(); }, -1100);
    AddHook(
        LoopPhase::BeforeUpdate, "UI pointer events", [] { PointerEvents::Dispatch(); }, -1000);
    AddHook(LoopPhase::AfterUpdate, "Navigation", [this] { Navigation::Tick(deltaTime()); });
    AddHook(LoopPhase::Tweens, "Tweens",
            [this] { Tween::manager().Update(deltaTime(), unscaledDeltaTime()); });
    AddHook(LoopPhase::AfterLateUpdate, "Cameras", [this] { CameraBrain::UpdateAll(deltaTime()); });
    // Sound mixes once the frame's behaviours have started and stopped their clips, on the real
    // frame length (it plays on while the game is paused). Headless, the null device keeps the
    // audio clock in step with the simulated frames and no SDL device is opened.
    AudioMixer::instance().Reset();
    if (!_settings.headless) {
        AudioMixer::instance().device(OpenSystemAudioDevice());
    }
    AddHook(
        LoopPhase::EndOfFrame, "Audio", [this] { AudioMixer::instance().Frame(_unscaledDeltaTime); }, 1000);
}

double Application::StepFromSetting(float seconds) {
    // A float setting is not exactly its decimal value; summed over thousands of steps the
    // difference would shift steps across frame boundaries.
    return std::round(static_cast<double>(seconds) * 1e7) / 1e7;
}

Application::~Application() {
    Shutdown();
}

void Application::RunFrame() {
    RunFrame(1.0 / _settings.targetFrameRate);
}

void Application::RunFrame(double realDeltaTime) {
    if (_inFrame) {
        throw std::logic_error("RunFrame: a frame is already running");
    }
    if (_shutDown) {
        throw std::logic_error("RunFrame: the application has shut down");
    }
    _inFrame = true;
    ++_frameCount;
    _realTime += std::max(0.0, realDeltaTime);
    _unscaledDeltaTime = std::clamp(realDeltaTime, 0.0, static_cast<double>(_settings.maximumDeltaTime));
    _unscaledTime += _unscaledDeltaTime;
    _scaledDeltaTime = _unscaledDeltaTime * _timeScale;
    _scaledTime += _scaledDeltaTime;
    _scheduler.BeginFrame(_frameCount, _scaledTime, _unscaledTime, _realTime);

    RunHooks(LoopPhase::Input);
    RunFixedSteps();
    RunHooks(LoopPhase::BeforeUpdate);
    _scenes.RunUpdate();
    RunHooks(LoopPhase::AfterUpdate);
    _scheduler.RunRoutines();
    RunHooks(LoopPhase::Tweens);
    _scenes.RunLateUpdate();
    RunHooks(LoopPhase::AfterLateUpdate);
    _scenes.RunEndOfFrame();
    RunHooks(LoopPhase::EndOfFrame);
    _scheduler.RunEndOfFrame();
    // What the end-of-frame awaiters destroyed goes now, not a frame later.
    _scenes.RunEndOfFrame();
    RunHooks(LoopPhase::Draw);
    _inFrame = false;
}

void Application::RunFixedSteps() {
    const double step = _fixedStep;
    while (_fixedTime + step <= _scaledTime + kClockEpsilon) {
        _fixedTime += step;
        ++_fixedStepCount;
        _inFixedStep = true;
        RunHooks(LoopPhase::BeforeFixedUpdate);
        _scenes.RunFixedUpdate();
        RunHooks(LoopPhase::AfterFixedUpdate);
        _scheduler.RunFixedStep();
        _inFixedStep = false;
    }
}

void Application::RunFrames(int count) {
    for (int i = 0; i < count && !_quitRequested; ++i) {
        RunFrame();
    }
}

void Application::RunFor(double seconds) {
    const double end = _unscaledTime + seconds - kClockEpsilon;
    while (_unscaledTime < end && !_quitRequested) {
        RunFrame();
    }
}

std::int64_t Application::Run(std::int64_t maxFrames) {
    std::int64_t frames = 0;
    while (!_quitRequested && (maxFrames <= 0 || frames < maxFrames)) {
        RunFrame();
        ++frames;
    }
    return frames;
}

void Application::Quit() {
    _quitRequested = true;
}

void Application::Shutdown() {
    if (_shutDown) {
        return;
    }
    _shutDown = true;
    _scenes.NotifyApplicationQuit();
    NotifyListeners(_listeners, "OnApplicationQuit", &ApplicationListener::OnApplicationQuit);
    while (_scenes.sceneCount() > 0) {
        _scenes.UnloadScene(_scenes.GetSceneAt(_scenes.sceneCount() - 1));
    }
    // Nothing they animate is left.
    Tween::manager().KillAll();
    AudioMixer::instance().Reset();
}

void Application::NotifyPause(bool paused) {
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    _scenes.NotifyApplicationPause(paused);
    NotifyListeners(_listeners, "OnApplicationPause", &ApplicationListener::OnApplicationPause, paused);
}

void Application::NotifyFocus(bool focused) {
    if (focused == _focused) {
        return;
    }
    _focused = focused;
    if (!focused) {
        // A finger or button held when focus went is never seen released otherwise.
        Input::ReleaseAll();
    }
    _scenes.NotifyApplicationFocus(focused);
    NotifyListeners(_listeners, "OnApplicationFocus", &ApplicationListener::OnApplicationFocus, focused);
}

void Application::AddListener(ApplicationListener& listener) {
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) {
        _listeners.push_back(&listener);
    }
}

void Application::RemoveListener(ApplicationListener& listener) {
    std::erase(_listeners, &listener);
}

Application::HookId Application::AddHook(LoopPhase phase, std::string name, std::function<void()> hook,
                                         int order) {
    if (!hook) {
        throw std::invalid_argument("AddHook \"" + name + "\": no callable");
    }
    const HookId id = _nextHookId++;
    auto added = std::make_shared<const Hook>(Hook{id, phase, std::move(name), std::move(hook), order});
    auto it = std::upper_bound(_hooks.begin(), _hooks.end(), added, [](const auto& a, const auto& b) {
        return a->phase != b->phase ? a->phase < b->phase : a->order < b->order;
    });
    _hooks.insert(it, std::move(added));
    return id;
}

void Application::RemoveHook(HookId id) {
    std::erase_if(_hooks, [id](const auto& hook) { return hook->id == id; });
}

void Application::RunHooks(LoopPhase phase) {
    auto first =
        std::find_if(_hooks.begin(), _hooks.end(), [phase](const auto& h) { return h->phase == phase; });
    if (first == _hooks.end()) {
        return;
    }
    auto last = std::find_if(first, _hooks.end(), [phase](const auto& h) { return h->phase != phase; });
    // A snapshot, since hooks may add or remove hooks; its buffer is reused, so a phase allocates
    // nothing once warmed up (a nested run takes a fresh one).
    std::vector<std::shared_ptr<const Hook>> hooks = std::move(_hookRunBuffer);
    hooks.assign(first, last);
    for (const auto& hook : hooks) {
        try {
            hook->call();
        } catch (...) {
            Log::Error(std::string(ToString(phase)) + " hook \"" + hook->name +
                       "\" failed: " + DescribeException(std::current_exception()));
        }
    }
    hooks.clear();
    _hookRunBuffer = std::move(hooks);
}

float Application::deltaTime() const {
    return _inFixedStep ? _settings.fixedDeltaTime : static_cast<float>(_scaledDeltaTime);
}

void Application::fixedDeltaTime(float seconds) {
    if (!(seconds > 0)) {
        throw std::invalid_argument("fixedDeltaTime must be positive");
    }
    _settings.fixedDeltaTime = seconds;
    _fixedStep = StepFromSetting(seconds);
}

float Application::fixedUnscaledDeltaTime() const {
    return _timeScale > 0 ? _settings.fixedDeltaTime / _timeScale : _settings.fixedDeltaTime;
}

void Application::timeScale(float scale) {
    if (!(scale >= 0)) {
        throw std::invalid_argument("timeScale must not be negative");
    }
    _timeScale = scale;
}

double Application::time() const {
    return _inFixedStep ? _fixedTime : _scaledTime;
}

double Application::Now(Clock clock) const {
    switch (clock) {
    case Clock::Scaled:
        return _scaledTime;
    case Clock::Unscaled:
        return _unscaledTime;
    case Clock::Real:
        return _realTime;
    }
    return _scaledTime;
}

void Application::targetFrameRate(int fps) {
    if (fps <= 0) {
        throw std::invalid_argument("targetFrameRate must be positive");
    }
    _settings.targetFrameRate = fps;
}

} // namespace Quillon
