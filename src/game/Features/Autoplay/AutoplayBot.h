#pragma once

#include "game/Features/Autoplay/AutoplayButtons.h"
#include "game/Features/Autoplay/AutoplayFinger.h"
#include "game/Features/Autoplay/AutoplayTargets.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <optional>

namespace Quillon {

class Application;
class Contexts;
class DiContainer;
class GameEntity;

struct AutoplayOptions {
    // Without fire the bot aims in strokes shorter than the barrel's spin-up, so no shot leaves.
    bool fire = true;
};

// What the bot needs to know of the game's tuning, read from the configurations.
struct AutoplayTuning {
    bool zoomInput = false;
    float freeSpeed = 0;
    float zoomInSpeed = 0;
    float zoomOutSpeed = 0;
    float mainCameraFov = 60;
    float zoomCameraFov = 30;
    float shootDelay = 0.5f;
    int shotLayers = ~0;
};

AutoplayTuning ReadAutoplayTuning(DiContainer& container);

// Plays the game as a player would, through the input module only: one finger on the screen. It
// presses play, picks a zombie (the living, visible one nearest a standing building), drags the
// crosshair onto the centre of its hit collider and holds to fire while re-aiming, and continues
// after each round. It reads the game's state and never writes it. It decides after the frame's
// cameras have moved (the projection it aims with is the one the frame showed); what it feeds is
// read at the start of the next frame.
class AutoplayBot {
public:
    // `coreContainer`: the container of the running core scene, or null while there is none.
    AutoplayBot(Application& application, Contexts& contexts, std::function<DiContainer*()> coreContainer,
                AutoplayOptions options = {});
    ~AutoplayBot();
    AutoplayBot(const AutoplayBot&) = delete;
    AutoplayBot& operator=(const AutoplayBot&) = delete;

    void Frame();

    const AutoplayFinger& finger() const { return _finger; }
    const GameEntity* target() const { return _target; }

private:
    void LetGo(std::int64_t frame);
    // Presses at the point (released on the next frame); false when there is no point.
    bool Tap(std::int64_t frame, std::optional<glm::vec2> point);
    // Taps the button (and reports it); false when there is none.
    bool TapButton(std::int64_t frame, const std::optional<TappableButton>& button);
    void InMenu(std::int64_t frame, DiContainer& container);
    void AfterRound(std::int64_t frame, DiContainer& container);
    void InRound(std::int64_t frame, const AutoplayTuning& tuning);
    glm::vec2 GripPoint() const;
    // The screen point the crosshair answers to: itself in free aim, the zoom target in zoom.
    bool AimPoint(const AutoplayTuning& tuning, glm::vec2& point) const;
    glm::vec2 FingerTravel(const AutoplayTuning& tuning, glm::vec2 error) const;

    Application& _application;
    Contexts& _contexts;
    std::function<DiContainer*()> _coreContainer;
    AutoplayOptions _options;
    AutoplayFinger _finger;
    AutoplayTargets _targets;
    GameEntity* _target = nullptr;
    std::uint64_t _hook = 0;
    std::int64_t _waitUntilFrame = 0;
    std::int64_t _strokeStartFrame = 0;
    std::int64_t _targetSeenFrame = 0;
    bool _regrip = false;
    bool _tapping = false;
    bool _warnedNoPlayButton = false;
    bool _warnedNoContinueButton = false;
};

} // namespace Quillon
