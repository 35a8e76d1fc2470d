#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"

#include <glm/vec4.hpp>

#include <string>

namespace Quillon {

class SceneObject;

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

// A tween set up in the scene: animates `property` of `target` (its own object when empty) from
// `from` to `to` over `duration` after `delay`, with an ease and loops (-1 loops forever). Runs on
// unscaled time when `ignoreTimeScale`. With `autoplay` it plays when the object starts; it is kept
// for replay (never killed on completion). `id` joins the tween platform's identifiers, so
// TweenManager::RestartById and PlayById reach it.
class TweenAnimation : public Behaviour {
public:
    void Play();
    void Pause();
    // From the start value (after the delay when `includeDelay`), playing forward.
    void Restart(bool includeDelay = true);
    void PlayForward();
    // Plays back toward the start value from where it is.
    void PlayBackwards();
    void Rewind();
    void Complete();
    bool IsPlaying() const;
    // Where the animation stands, 0 (start) to 1 (end), ignoring loops.
    float Progress() const;

    ActionList& onComplete() { return _onComplete; }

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
};

} // namespace Quillon
