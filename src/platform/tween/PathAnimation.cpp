#include "platform/tween/PathAnimation.h"

#include "platform/tween/TweenManager.h"

namespace Quillon {

PathAnimation::~PathAnimation() {
    Kill();
}

void PathAnimation::Create(TweenManager& manager, std::function<glm::vec3()> getPosition,
                           std::function<void(glm::vec3)> setPosition,
                           std::function<void(glm::vec3)> onDirection) {
    Kill();
    PathOptions options;
    options.type = pathType;
    options.closed = isClosedPath;
    options.speedBased = isSpeedBased;
    options.onDirection = std::move(onDirection);
    _tween = manager.ToPath(std::move(getPosition), std::move(setPosition), waypoints, duration,
                            std::move(options));
    _tween.SetEase(ease).SetDelay(delay).SetLoops(loops, loopType).SetUnscaled(isUnscaled).SetAutoKill(false);
    if (!id.empty()) {
        _tween.SetId(id);
    }
    if (!autoPlay) {
        _tween.Pause();
    }
}

void PathAnimation::Create(std::function<glm::vec3()> getPosition, std::function<void(glm::vec3)> setPosition,
                           std::function<void(glm::vec3)> onDirection) {
    Create(Tween::manager(), std::move(getPosition), std::move(setPosition), std::move(onDirection));
}

void PathAnimation::Kill() {
    _tween.Kill();
    _tween = Tween();
}

} // namespace Quillon
