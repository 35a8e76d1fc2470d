/*
 * Fades a canvas group in while its scale springs to full size. Initialize builds a paused
 * sequence for a group and stores it under the group's instance id, and Animate replays it, so
 * Initialize has to come first. One asset can serve several groups, each with its own sequence in
 * _cache.
 */
#include "game/Common/UI/CanvasGroupBouncyAnimation.h"

#include "platform/reflect/Reflect.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"

namespace Quillon {

QUILLON_REFLECT(CanvasGroupBouncyAnimation, field("fadeDuration", &CanvasGroupBouncyAnimation::fadeDuration),
                field("bounceDuration", &CanvasGroupBouncyAnimation::bounceDuration),
                field("bounceSize", &CanvasGroupBouncyAnimation::bounceSize))

CanvasGroupBouncyAnimation::~CanvasGroupBouncyAnimation() {
    // The map is created by the first Initialize, so it may be null. Auto-kill is off for these
    // sequences, so they have to be ended here.
    if (_cache) {
        for (auto& [id, sequence] : *_cache) {
            sequence.Kill();
        }
    }
}

void CanvasGroupBouncyAnimation::Initialize(CanvasGroup& canvasGroup) {
    if (!_cache) {
        _cache = std::make_unique<std::unordered_map<int, Sequence>>();
    }
    auto found = _cache->find(canvasGroup.instanceId());
    // A live sequence is kept, so a repeated call does not record a half-faded alpha or scale as
    // the target.
    if (found != _cache->end() && found->second.IsActive()) {
        return;
    }
    // The tween callbacks outlive this call and may outlive the group, so they test a Ref each
    // time instead of holding the reference.
    Ref<CanvasGroup> group(canvasGroup);
    // The current alpha and scale become the end values, so the group should be at its resting
    // look when this runs.
    const float alpha = canvasGroup.alpha();
    const glm::vec3 scale = canvasGroup.transform().localScale();
    Tween fade = Tween::To([group] { return group ? group->alpha() : 0.0f; },
                           [group](float value) {
                               if (group) {
                                   group->alpha(value);
                               }
                           },
                           alpha, fadeDuration);
    fade.From(0.0f).SetEase(Ease::Linear);
    Tween bounce = Tween::To([group] { return group ? group->transform().localScale() : glm::vec3(1.0f); },
                             [group](glm::vec3 value) {
                                 if (group) {
                                     group->transform().localScale(value);
                                 }
                             },
                             scale, bounceDuration);
    // bounceSize is a factor on the resting scale: with scale 1 and bounceSize 0.8 the bounce runs
    // from 0.8 to 1.
    bounce.From(scale * bounceSize).SetEase(Ease::OutElastic);
    Sequence sequence = Tween::CreateSequence();
    sequence.Insert(0.0f, fade).Insert(0.0f, bounce);
    // Without auto-kill the finished sequence stays available for another Restart, and Pause keeps
    // it from playing before Animate asks.
    sequence.SetAutoKill(false).SetUnscaled().SetTarget(&canvasGroup).Pause();
    (*_cache)[canvasGroup.instanceId()] = sequence;
}

Tween CanvasGroupBouncyAnimation::Animate(CanvasGroup& canvasGroup) {
    if (!_cache) {
        return {};
    }
    auto found = _cache->find(canvasGroup.instanceId());
    if (found == _cache->end()) {
        // A group that was not prepared gets an empty tween and no animation.
        return {};
    }
    found->second.Restart(true);
    return found->second;
}

} // namespace Quillon
