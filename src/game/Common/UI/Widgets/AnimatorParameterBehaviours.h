#pragma once

#include "game/Common/Utilities/WeightedRandomConfig.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/scene/ConfigRef.h"

#include <climits>
#include <string>

namespace Quillon {

// Behaviours on animator states that set the animator's parameters. Each hashes its parameter
// name once, when the animator makes it. Ranges given upside down are read the right way round
// (and reported by --validate).

enum class StateAction { Enter = 0, Exit = 1 };

// Sets an integer parameter to `value` on entering (or leaving) the state.
class SetInt final : public StateMachineBehaviour {
public:
    void OnEnable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    std::string propertyName;
    int value = 0;
    StateAction when = StateAction::Enter;

private:
    int _id = 0;
};

// A float parameter drawn uniformly from [min, max] on entering; with roundToInt an integer of
// [floor(min), floor(max)].
class SetRandomFloat final : public StateMachineBehaviour {
public:
    void OnEnable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    float Draw() const;

    float min = 0.0f;
    float max = 1.0f;
    std::string propertyName;
    bool roundToInt = false;

private:
    int _id = 0;
};

// An integer parameter from [min, max] on entering; with dontRepeat never the previous value
// twice in a row (unless the range holds only one).
class SetRandomInt final : public StateMachineBehaviour {
public:
    void OnEnable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    int Draw();

    int min = 0;
    int max = 1;
    std::string propertyName;
    bool dontRepeat = false;

private:
    int _currentVal = INT_MIN;
    int _id = 0;
};

// A float parameter set to a weighted random index of `weights` on entering.
class SetRandomWeightedFloat : public StateMachineBehaviour {
public:
    void OnEnable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    ConfigRef<WeightedRandomConfig> weights;
    std::string propertyName;

protected:
    int Pick() const;
    int _id = 0;
};

// As SetRandomWeightedFloat, but within `cooldown` seconds of game time after a pick other than
// `defaultValue` the parameter is `defaultValue`.
class SetRandomWeightedFloatWithCooldown final : public SetRandomWeightedFloat {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    // The value for an entry at game time `now`.
    float Choose(double now);

    float defaultValue = 0.0f;
    float cooldown = 5.0f;

private:
    double _lastTime = -1.0;
    bool _picked = false;
};

// Fires the trigger `triggerName` on entering.
class FireTriggerOnEnter final : public StateMachineBehaviour {
public:
    void OnEnable() override;
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;

    std::string triggerName;

private:
    int _id = 0;
};

} // namespace Quillon
