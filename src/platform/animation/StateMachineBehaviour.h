#pragma once

#include "platform/reflect/Reflectable.h"

namespace Quillon {

class Animator;
struct AnimatorStateInfo;

// Code attached to a state of an animator controller ({"type": "<Name>", <designer fields>...} in the
// state's "behaviours"). Types register with QUILLON_REFLECT like behaviours. Every animator makes
// its own instances from the controller's, designer fields copied, when it takes the controller.
class StateMachineBehaviour : public Reflectable {
public:
    // Once, when the animator has made this instance (hash parameter names here).
    virtual void OnEnable() {}
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) {}
    // Every update the state stays current, after the transitions were checked.
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state) {}
};

} // namespace Quillon
