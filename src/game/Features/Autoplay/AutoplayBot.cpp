#include "game/Features/Autoplay/AutoplayBot.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Autoplay/AutoplayAim.h"
#include "game/Features/Autoplay/AutoplayButtons.h"
#include "game/Features/Camera/CameraConfig.h"
#include "game/Features/Camera/ZoomTargetGeometry.h"
#include "game/Features/GameState/GameResult.h"
#include "game/Features/GameState/GameState.h"
#include "game/Features/GameState/GameStateButton.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Input/ScreenDensity.h"
#include "game/Features/Level/ContinueGameRequestButton.h"
#include "game/Features/Player/PlayerConfig.h"
#include "platform/app/Application.h"
#include "platform/async/Log.h"
#include "platform/camera/Camera.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Quillon {

namespace {

// A player looks at the menu and the result for a moment before tapping.
constexpr int kMenuPauseFrames = 30;
constexpr int kResultPauseFrames = 60;
// How long a player waits for a screen's button before giving up on it.
constexpr int kButtonPatienceFrames = 300;
// Share of the measured error corrected per frame: the crosshair answers the next frame in free
// aim; in zoom the target glides, so less.
constexpr float kFreeAimGain = 0.7f;
constexpr float kZoomAimGain = 0.35f;
// A player's reaction to a new target, and the most a finger travels in a frame (pixels).
constexpr int kReactionFrames = 12;
constexpr float kMaxFingerStep = 40.0f;
// The finger stays inside this share of the screen around the centre, as on a phone held in hand.
constexpr float kGripMargin = 0.12f;
// Without fire: strokes this share of the barrel's spin-up, rests as long again.
constexpr float kDryStrokeShare = 0.6f;

void WarnOnce(bool& warned, std::string_view message) {
    if (!warned) {
        warned = true;
        Log::Warning(message);
    }
}

} // namespace

AutoplayTuning ReadAutoplayTuning(DiContainer& container) {
    AutoplayTuning tuning;
    if (const auto* player = container.TryResolve<PlayerConfig>()) {
        tuning.shotLayers = player->weaponConfig.shootDetectionLayers.value;
        tuning.shootDelay = player->weaponConfig.shootDelay;
        tuning.freeSpeed = player->crosshairConfig.freeSpeed;
        tuning.zoomInSpeed = player->crosshairConfig.zoomInspeed;
        tuning.zoomOutSpeed = player->crosshairConfig.zoomOutspeed;
    }
    if (const auto* camera = container.TryResolve<CameraConfig>()) {
        tuning.zoomInput = camera->isZoomInput;
        tuning.mainCameraFov = camera->mainCameraFov;
        tuning.zoomCameraFov = camera->zoomCameraFov;
    }
    return tuning;
}

AutoplayBot::AutoplayBot(Application& application, Contexts& contexts,
                         std::function<DiContainer*()> coreContainer, AutoplayOptions options)
    : _application(application), _contexts(contexts), _coreContainer(std::move(coreContainer)),
      _options(options), _targets(*contexts.game) {
    // After the cameras of the frame have moved: the bot sees the frame the player sees.
    _hook = _application.AddHook(
        LoopPhase::AfterLateUpdate, "AutoplayBot", [this] { Frame(); }, 1000);
}

AutoplayBot::~AutoplayBot() {
    _application.RemoveHook(_hook);
}

void AutoplayBot::Frame() {
    const std::int64_t frame = _application.frameCount();
    DiContainer* container = _coreContainer ? _coreContainer() : nullptr;
    MetaContext& meta = *_contexts.meta;
    if (container == nullptr || meta.hasLevelLoading() || !meta.hasGameState()) {
        LetGo(frame);
        _target = nullptr;
        return;
    }
    switch (meta.gameState().current) {
    case GameState::MainMenu:
        InMenu(frame, *container);
        break;
    case GameState::Gameplay:
        InRound(frame, ReadAutoplayTuning(*container));
        break;
    case GameState::GameOver:
        AfterRound(frame, *container);
        break;
    default:
        LetGo(frame);
        break;
    }
}

void AutoplayBot::LetGo(std::int64_t frame) {
    if (_finger.isDown()) {
        _finger.Release(frame);
    }
}

bool AutoplayBot::Tap(std::int64_t frame, std::optional<glm::vec2> point) {
    if (!point || !_finger.Press(frame, *point)) {
        return false;
    }
    _tapping = true;
    return true;
}

bool AutoplayBot::TapButton(std::int64_t frame, const std::optional<TappableButton>& button) {
    if (!button || !Tap(frame, button->point)) {
        return false;
    }
    Log::Info("autoplay: tapped " + button->text + " on " + button->window);
    return true;
}

void AutoplayBot::InMenu(std::int64_t frame, DiContainer& container) {
    _target = nullptr;
    if (_finger.isDown()) {
        LetGo(frame); // the tap's release, or a finger still down from the round
        return;
    }
    if (_waitUntilFrame == 0 || _tapping) {
        _tapping = false;
        _waitUntilFrame = frame + kMenuPauseFrames;
        return;
    }
    if (frame < _waitUntilFrame) {
        return;
    }
    const auto plays = [](const SceneObject& object) {
        const auto* state = object.GetComponent<GameStateButton>();
        return state != nullptr && state->dstState == GameState::Gameplay;
    };
    const std::optional<TappableButton> button = FindTappableButton(_application.scenes(), plays);
    if (!button && frame < _waitUntilFrame + kButtonPatienceFrames) {
        return; // the menu may still be under the transition
    }
    if (!TapButton(frame, button)) {
        // No play button on screen: what it would do.
        WarnOnce(_warnedNoPlayButton, "autoplay: no play button on screen; the round is started as it would");
        if (auto* gameState = container.TryResolve<GameStateService>()) {
            gameState->SetState(GameState::Gameplay);
        }
    }
    _waitUntilFrame = 0;
}

void AutoplayBot::AfterRound(std::int64_t frame, DiContainer&) {
    _target = nullptr;
    if (_finger.isDown()) {
        LetGo(frame);
        return;
    }
    MetaContext& meta = *_contexts.meta;
    if (!meta.hasGameResult() || meta.gameResult().value == GameResult::None) {
        return;
    }
    if (_waitUntilFrame == 0 || _tapping) {
        _tapping = false;
        _waitUntilFrame = frame + kResultPauseFrames;
        return;
    }
    if (frame < _waitUntilFrame || _contexts.input->isLoadLevelRequest()) {
        return;
    }
    const auto continues = [](const SceneObject& object) {
        return object.GetComponent<ContinueGameRequestButton>() != nullptr;
    };
    const std::optional<TappableButton> button = FindTappableButton(_application.scenes(), continues);
    if (!button && frame < _waitUntilFrame + kButtonPatienceFrames) {
        return; // the result screen may still be on its way
    }
    if (!TapButton(frame, button)) {
        // No result screen: the request its continue button makes.
        WarnOnce(_warnedNoContinueButton,
                 "autoplay: no continue button on screen; the next level is asked for as it would");
        _contexts.input->isLoadLevelRequest(true);
    }
    _waitUntilFrame = 0;
}

glm::vec2 AutoplayBot::GripPoint() const {
    return {Screen::width() * 0.5f, Screen::height() * 0.4f};
}

bool AutoplayBot::AimPoint(const AutoplayTuning& tuning, glm::vec2& point) const {
    if (tuning.zoomInput) {
        MetaEntity* lookAt = _contexts.meta->zoomLookAtEntity();
        const Camera* camera = Camera::main();
        if (lookAt == nullptr || camera == nullptr || !lookAt->hasTransform() ||
            lookAt->transform().instance == nullptr) {
            return false;
        }
        point = glm::vec2(camera->WorldToScreenPoint(lookAt->transform().instance->position()));
        return true;
    }
    InputEntity* crosshair = _contexts.input->crosshairEntity();
    if (crosshair == nullptr || !crosshair->hasScreenRect() || crosshair->screenRect().instance == nullptr) {
        return false;
    }
    point = crosshair->screenRect().instance->position();
    return true;
}

glm::vec2 AutoplayBot::FingerTravel(const AutoplayTuning& tuning, glm::vec2 error) const {
    const float dpi = GestureDpi();
    if (!tuning.zoomInput) {
        return FreeAimFingerTravel(error * kFreeAimGain, dpi, tuning.freeSpeed, _application.deltaTime());
    }
    const Camera* camera = Camera::main();
    const float fov = camera != nullptr ? camera->fieldOfView() : tuning.mainCameraFov;
    const float t = ZoomOutShare(fov, tuning.mainCameraFov, tuning.zoomCameraFov);
    const float speed = tuning.zoomInSpeed + t * (tuning.zoomOutSpeed - tuning.zoomInSpeed);
    return ZoomFingerTravel(error * kZoomAimGain, dpi, speed, _application.fixedDeltaTime(), fov,
                            kZoomTargetDistance, Screen::height());
}

void AutoplayBot::InRound(std::int64_t frame, const AutoplayTuning& tuning) {
    _waitUntilFrame = 0;
    const Camera* camera = Camera::main();
    if (camera == nullptr) {
        LetGo(frame);
        return;
    }
    _targets.Find(*camera, tuning.shotLayers);
    const AutoplayTarget* target = _targets.Choose(_target);
    GameEntity* chosen = target != nullptr ? target->entity : nullptr;
    if (chosen != _target) {
        _target = chosen;
        _targetSeenFrame = frame; // a player takes a moment to react to a new target
    }

    const float frameTime = std::max(1e-4f, _application.deltaTime());
    const auto strokeFrames =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(tuning.shootDelay * kDryStrokeShare / frameTime));
    if (!_options.fire && _finger.isDown() && frame - _strokeStartFrame >= strokeFrames) {
        _finger.Release(frame); // before the barrel is up to speed
        _waitUntilFrame = frame + strokeFrames + 1;
        return;
    }
    if (!_finger.isDown()) {
        if (target == nullptr && !_regrip) {
            return;
        }
        if ((_options.fire || frame >= _strokeStartFrame + 2 * strokeFrames + 1) &&
            _finger.Press(frame, GripPoint())) {
            _strokeStartFrame = frame;
            _regrip = false;
        }
        return;
    }
    glm::vec2 aim;
    if (target == nullptr || !AimPoint(tuning, aim)) {
        return;
    }
    if (frame - _targetSeenFrame < kReactionFrames) {
        return;
    }
    glm::vec2 travel = FingerTravel(tuning, target->screenPoint - aim);
    const float length = glm::length(travel);
    if (length > kMaxFingerStep) {
        travel *= kMaxFingerStep / length; // a finger only moves so fast
    }
    const glm::vec2 wanted = _finger.position() + travel;
    const glm::vec2 size(Screen::width(), Screen::height());
    const glm::vec2 reached = glm::clamp(wanted, size * kGripMargin, size * (1.0f - kGripMargin));
    if (glm::distance(reached, _finger.position()) < 0.5f && glm::distance(wanted, reached) > 0.5f) {
        // At the edge of the grip: lift and put the finger down again near the centre.
        _finger.Release(frame);
        _regrip = true;
        return;
    }
    _finger.MoveTo(frame, reached);
}

} // namespace Quillon
