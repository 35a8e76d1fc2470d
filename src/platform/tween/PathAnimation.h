#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenPath.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>
#include <vector>

namespace Quillon {

class TweenManager;

// A designer-made route: the object moves from where it stands through the waypoints. Its tween
// is made once by Create and kept after completion, so the route can be paused, played again and
// have its time scale animated (tween().timeScale(...)). Destroying the animation kills the tween.
class PathAnimation {
public:
    // Designer fields.
    std::vector<glm::vec3> waypoints;
    float duration = 1; // seconds, or units per second when isSpeedBased
    bool isSpeedBased = false;
    PathType pathType = PathType::Linear;
    bool isClosedPath = false;
    Ease ease = Ease::Linear;
    float delay = 0;
    int loops = 1; // -1 for ever
    LoopType loopType = LoopType::Restart;
    bool autoPlay = true; // plays at once when created, otherwise waits for Play
    bool isUnscaled = false;
    std::string id;

    PathAnimation() = default;
    ~PathAnimation();
    PathAnimation(const PathAnimation&) = delete;
    PathAnimation& operator=(const PathAnimation&) = delete;

    // Makes the tween (killing any earlier one). `onDirection` receives the direction of travel,
    // for an object that faces along its route.
    void Create(TweenManager& manager, std::function<glm::vec3()> getPosition,
                std::function<void(glm::vec3)> setPosition, std::function<void(glm::vec3)> onDirection = {});
    // On the game's manager, Tween::manager().
    void Create(std::function<glm::vec3()> getPosition, std::function<void(glm::vec3)> setPosition,
                std::function<void(glm::vec3)> onDirection = {});

    void Play() const { _tween.Play(); }
    void Pause() const { _tween.Pause(); }
    void Restart() const { _tween.Restart(); }
    void Kill();

    // The route's running tween; inactive before Create and after Kill.
    const Tween& tween() const { return _tween; }

private:
    Tween _tween;
};

} // namespace Quillon
