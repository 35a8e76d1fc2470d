#pragma once

#include "platform/scene/Behaviour.h"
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

// A designer-made route: the object moves from where it stands through the waypoints (world
// positions, or the parent's space when isLocal). On a scene object it makes its tween on the object's
// transform when it awakes, on the game's manager. Its tween is made once and kept after completion, so the
// route can be paused, played again and have its time scale animated. Destroying the animation kills its
// tweens.
class PathAnimation : public Behaviour {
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
    // Waypoints in the parent's space and the local position tweened, for an object that rides on
    // a moving parent.
    bool isLocal = false;
    std::string id;

    PathAnimation() = default;
    ~PathAnimation() override;

    // Makes the tween on the object's transform (once; a second awake keeps the first tween).
    void Awake() override;
    void OnDestroy() override;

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
    float timeScale() const { return _tween.timeScale(); }
    void timeScale(float value) const { _tween.timeScale(value); }
    // Animates the route tween's time scale to `value` over `seconds` (default ease). A new
    // animation replaces a running one, so a stop and a resume in quick succession never fight.
    // Returns the time-scale tween; inactive when the route has no tween.
    Tween AnimateTimeScale(float value, float seconds);

private:
    Tween _tween;
    Tween _timeScaleTween;
    TweenManager* _manager = nullptr;
};

} // namespace Quillon
