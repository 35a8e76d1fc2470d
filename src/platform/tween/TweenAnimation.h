#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>

namespace Quillon {

class SceneObject;
class TweenManager;

// Which property a designer-made tween animates; `from`/`to` use as many components as it has.
enum class TweenProperty {
    AnchoredPosition, // RectTransform, x y
    SizeDelta,        // RectTransform, x y
    LocalPosition,    // Transform, x y z
    LocalScale,       // Transform, x y z
    LocalRotation,    // Transform, Euler degrees x y z
    Alpha,            // CanvasGroup (or the Graphic's colour alpha when there is none), x
    Color,            // Graphic, r g b a
    FillAmount,       // Image, x
};

// How a property of a scene object is read and written, all as a vec4 (unused components ignored).
// The transform properties are bound here; the interface module binds its own (RectTransform,
// CanvasGroup, Graphic, Image), since it sits above this module.
struct TweenPropertyAccess {
    std::function<glm::vec4()> get;
    std::function<void(glm::vec4)> set;
};
// Fills `access` for `object`, or returns false when the object lacks what the property needs.
using TweenPropertyBinder = std::function<bool(SceneObject& object, TweenPropertyAccess& access)>;

// A tween set up in the scene: animates `property` of `target` (its own object when empty) from
// `from` to `to` over `duration` after `delay`, with an ease and loops (-1 loops forever). Runs on
// unscaled time when `ignoreTimeScale`. With `autoplay` it plays when the object starts; it is kept
// for replay (never killed on completion). `id` joins the tween platform's identifiers, so
// TweenManager::RestartById and PlayById reach it.
//
// The tween is made when the behaviour starts, or by the first call before that (which then decides
// whether it plays: autoplay no longer applies). Destroying the behaviour kills it. In a scene:
//   {"type": "TweenAnimation", "_property": "LocalScale", "_from": [1, 1, 1, 0], "_to": [1.2, 1.2, 1, 0],
//    "_duration": 0.4, "_loops": -1, "_loopType": "Yoyo", "_onComplete": {"calls": [...]}}
class TweenAnimation : public Behaviour {
public:
    ~TweenAnimation() override;

    void Start() override;
    void OnDestroy() override;

    void Play();
    void Pause();
    // From the start value (after the delay when `includeDelay`), playing forward.
    void Restart(bool includeDelay);
    void Restart() { Restart(true); }
    void PlayForward();
    // Plays back toward the start value from where it is.
    void PlayBackwards();
    // Back to the start value, stopped.
    void Rewind();
    // To the end value at once (not for endless loops).
    void Complete();
    bool IsPlaying() const;
    // Where the animation stands, 0 (start) to 1 (end), ignoring loops.
    float Progress() const;

    ActionList& onComplete() { return _onComplete; }
    // The running tween; inactive before it is made, after the behaviour is destroyed, or when the
    // target lacks the animated property.
    const Tween& tween() const { return _tween; }

    // Installs how `property` is reached (a later binding replaces an earlier one).
    static void Bind(TweenProperty property, TweenPropertyBinder binder);

    Ref<SceneObject> _target;
    TweenProperty _property = TweenProperty::LocalScale;
    glm::vec4 _from{0.0f};
    glm::vec4 _to{1.0f};
    float _duration = 1.0f;
    float _delay = 0.0f;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    std::string _id;
    bool _autoplay = true;
    bool _ignoreTimeScale = true;
    ActionList _onComplete;

private:
    // Makes the tween once, paused; false when it cannot be made.
    bool EnsureTween();
    void Kill();

    Tween _tween;
    bool _made = false;   // tried once: a target without the property is reported only once
    bool _failed = false; // the target lacks the property: every call does nothing
};

} // namespace Quillon
