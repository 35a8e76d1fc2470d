/*
 * Builds a path tween from designer fields and owns the handles to it and to an optional second
 * tween that changes its speed. Awake binds the route to the object's transform, while other
 * callers pass their own accessors to Create; both end in the Create overload that takes a
 * manager. Fields are read when Create runs, so later edits to the settings passed by value there
 * need another Create. Kill drops both handles and is shared by re-creation, OnDestroy and the
 * destructor.
 */
#include "platform/tween/PathAnimation.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Quillon {

QUILLON_REFLECT_ENUM(PathType, Linear, CatmullRom)
QUILLON_REFLECT_ENUM(LoopType, Restart, Yoyo)
QUILLON_REFLECT(PathAnimation, field("waypoints", &PathAnimation::waypoints),
                field("duration", &PathAnimation::duration),
                field("isSpeedBased", &PathAnimation::isSpeedBased),
                field("pathType", &PathAnimation::pathType),
                field("isClosedPath", &PathAnimation::isClosedPath), field("ease", &PathAnimation::ease),
                field("delay", &PathAnimation::delay), field("loops", &PathAnimation::loops),
                field("loopType", &PathAnimation::loopType), field("autoPlay", &PathAnimation::autoPlay),
                field("isUnscaled", &PathAnimation::isUnscaled), field("isLocal", &PathAnimation::isLocal),
                field("id", &PathAnimation::id))

PathAnimation::~PathAnimation() {
    // Harmless after OnDestroy, because Kill leaves two empty handles behind.
    Kill();
}

void PathAnimation::Awake() {
    // Also keeps a tween made through Create before the object awoke, with whatever accessors that
    // caller supplied.
    if (_tween.IsActive()) {
        return;
    }
    // The accessors hold this bare pointer, so the tween must not outlive the transform; OnDestroy
    // ends it.
    Transform* moved = &transform();
    if (isLocal) {
        Create([moved] { return moved->localPosition(); },
               [moved](glm::vec3 position) { moved->localPosition(position); });
    } else {
        Create([moved] { return moved->position(); },
               [moved](glm::vec3 position) { moved->position(position); });
    }
}

void PathAnimation::OnDestroy() {
    Kill();
}

void PathAnimation::Create(TweenManager& manager, std::function<glm::vec3()> getPosition,
                           std::function<void(glm::vec3)> setPosition,
                           std::function<void(glm::vec3)> onDirection) {
    // Comes first so that a time-scale tween still driving the old route ends with it.
    Kill();
    _manager = &manager;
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

Tween PathAnimation::AnimateTimeScale(float value, float seconds) {
    // The old animation goes even when the route is inactive, in which case the caller gets an
    // empty handle.
    _timeScaleTween.Kill();
    _timeScaleTween = Tween();
    if (!_tween.IsActive()) {
        return _timeScaleTween;
    }
    // Captures a copy of the handle, not this object. If the route is killed first, the getter
    // reads 1 and the setter does nothing.
    const Tween route = _tween;
    // An active route implies that Create has set _manager, so both tweens live on the same
    // manager.
    _timeScaleTween = _manager->To([route] { return route.timeScale(); },
                                   [route](float scale) { route.timeScale(scale); }, value, seconds);
    return _timeScaleTween;
}

void PathAnimation::Kill() {
    _timeScaleTween.Kill();
    _timeScaleTween = Tween();
    _tween.Kill();
    _tween = Tween();
}

} // namespace Quillon
