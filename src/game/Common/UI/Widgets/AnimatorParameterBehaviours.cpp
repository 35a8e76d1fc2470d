/*
 * Writes animator parameters when a state is entered or left. Each behaviour hashes its parameter
 * name in OnEnable, which must therefore run before the first state callback, and a name changed
 * later has no effect until OnEnable runs again. The random ones separate choosing a value from
 * writing it: Draw, Pick and Choose return the value, and OnStateEnter passes it to the animator.
 */
#include "game/Common/UI/Widgets/AnimatorParameterBehaviours.h"

#include "platform/animation/Animator.h"
#include "platform/app/Random.h"
#include "platform/app/Time.h"
#include "platform/reflect/Reflect.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT_ENUM(StateAction, Enter, Exit)
QUILLON_REFLECT(SetInt, field("propertyName", &SetInt::propertyName), field("value", &SetInt::value),
                field("when", &SetInt::when))
QUILLON_REFLECT(SetRandomFloat, field("min", &SetRandomFloat::min), field("max", &SetRandomFloat::max),
                field("propertyName", &SetRandomFloat::propertyName),
                field("roundToInt", &SetRandomFloat::roundToInt))
QUILLON_REFLECT(SetRandomInt, field("min", &SetRandomInt::min), field("max", &SetRandomInt::max),
                field("propertyName", &SetRandomInt::propertyName),
                field("dontRepeat", &SetRandomInt::dontRepeat))
QUILLON_REFLECT(SetRandomWeightedFloat, field("weights", &SetRandomWeightedFloat::weights),
                field("propertyName", &SetRandomWeightedFloat::propertyName))
QUILLON_REFLECT(SetRandomWeightedFloatWithCooldown,
                field("weights", &SetRandomWeightedFloatWithCooldown::weights),
                field("propertyName", &SetRandomWeightedFloatWithCooldown::propertyName),
                field("defaultValue", &SetRandomWeightedFloatWithCooldown::defaultValue),
                field("cooldown", &SetRandomWeightedFloatWithCooldown::cooldown))
QUILLON_REFLECT(FireTriggerOnEnter, field("triggerName", &FireTriggerOnEnter::triggerName))

void SetInt::OnEnable() {
    _id = Animator::StringToHash(propertyName);
}
void SetInt::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    if (when == StateAction::Enter) {
        animator.SetInteger(_id, value);
    }
}
void SetInt::OnStateExit(Animator& animator, const AnimatorStateInfo&) {
    if (when == StateAction::Exit) {
        animator.SetInteger(_id, value);
    }
}

void SetRandomFloat::OnEnable() {
    _id = Animator::StringToHash(propertyName);
}
float SetRandomFloat::Draw() const {
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    if (roundToInt) {
        // Both ends are floored, so 0.5 to 2.7 gives 0, 1 or 2. The integer Range leaves out its
        // upper end, hence last + 1.
        const int first = static_cast<int>(std::floor(low));
        const int last = static_cast<int>(std::floor(high));
        return static_cast<float>(Random::Range(first, last + 1));
    }
    return Random::Range(low, high);
}
void SetRandomFloat::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.SetFloat(_id, Draw());
}

void SetRandomInt::OnEnable() {
    _id = Animator::StringToHash(propertyName);
}
int SetRandomInt::Draw() {
    const int low = std::min(min, max);
    const int high = std::max(min, max);
    int drawn = Random::Range(low, high + 1);
    if (dontRepeat && low != high) {
        // One draw among the values other than the last: no retry loop whose length is luck.
        if (_currentVal >= low && _currentVal <= high) {
            drawn = Random::Range(low, high);
            // Drawing from one value fewer and stepping over the last one keeps the rest equally
            // likely. With 1 to 4 and a last value of 2, the draw is 1, 2 or 3: 1 stays, 2 becomes
            // 3 and 3 becomes 4.
            if (drawn >= _currentVal) {
                ++drawn;
            }
        }
    }
    _currentVal = drawn;
    return drawn;
}
void SetRandomInt::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.SetInteger(_id, Draw());
}

void SetRandomWeightedFloat::OnEnable() {
    _id = Animator::StringToHash(propertyName);
}
int SetRandomWeightedFloat::Pick() const {
    // Without a weights config the index is 0.
    return weights ? weights->GetRandomIndex() : 0;
}
void SetRandomWeightedFloat::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.SetFloat(_id, static_cast<float>(Pick()));
}

float SetRandomWeightedFloatWithCooldown::Choose(double now) {
    // _picked matters early in the game: at time 2 the initial _lastTime of -1 would give 3
    // seconds, less than the default cooldown of 5, and hold back the first pick.
    if (_picked && now - _lastTime < cooldown) {
        return defaultValue;
    }
    const auto value = static_cast<float>(Pick());
    // Drawing the default does not start a cooldown. A pick of 3 at time 10 with a cooldown of 5
    // gives the default until 15, when drawing resumes. A fractional defaultValue equals no index,
    // so then every draw starts one.
    if (value != defaultValue) {
        _lastTime = now;
        _picked = true;
    }
    return value;
}
void SetRandomWeightedFloatWithCooldown::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.SetFloat(_id, Choose(Time::time()));
}

void FireTriggerOnEnter::OnEnable() {
    _id = Animator::StringToHash(triggerName);
}
void FireTriggerOnEnter::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    animator.SetTrigger(_id);
}

} // namespace Quillon
