#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorHash.h"
#include "platform/animation/AnimatorStateCallback.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/async/DeltaTimeMeter.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class StateMachineBehaviour;

// Plays an animator controller's state graph on its object. Designer fields: "controller" (the
// name of assets/animators/<Name>.json) and "target" (the transform its procedural motions move;
// its own transform when unset). Parameters and states are addressed by StringToHash of their names.
//
// Once per frame (Update, scaled time) it advances the current state, takes the first transition
// whose conditions hold (any-state transitions first, then the state's own in file order; at most
// one per update), runs the state behaviours and poses the target: rest pose (its local pose on
// waking) plus the state's motion, blended over a transition's duration. A transition consumes the
// triggers it tests. When disabled or deactivated it goes back to its entry state, every parameter
// to its default (triggers cleared) and the target to its rest pose, so a pooled object carries
// nothing into its next use. The entry state is entered (hooks run) at the first update after that.
class Animator final : public Behaviour {
public:
    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorHash(name); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // --- controller ---
    const std::string& controllerName() const { return _controllerName; }
    // The controller in use, read on first need; null when none is set or it failed to load (that
    // failure is logged once per file).
    const AnimatorController* controller();
    // Uses `controller` from now on (null: none), starting over from its entry state.
    void controller(std::shared_ptr<const AnimatorController> controller);
    // The transform the motions move. Setting it puts the old target back to its rest pose and
    // takes the new one's local pose as its rest pose.
    Transform& target() const;
    void target(Transform* value);

    // --- parameters (unknown hashes and wrong types are logged once per animator and ignored) ---
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    // Set until a transition that tests it is taken, ResetTrigger, or the animator is disabled.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    float GetFloat(int id);
    int GetInteger(int id);
    // For bools and triggers (whether it is set).
    bool GetBool(int id);
    bool HasParameter(int id);

    // --- states ---
    AnimatorStateInfo GetCurrentAnimatorStateInfo();
    int currentStateHash() { return GetCurrentAnimatorStateInfo().nameHash; }
    std::string_view currentStateName() { return GetCurrentAnimatorStateInfo().name; }
    // True while the pose still blends into the current state.
    bool IsInTransition() const { return _blendElapsed < _blendDuration; }
    // Leaves the current state (exit hooks) for `stateHash` at once, `normalizedTime` into it.
    void Play(int stateHash, float normalizedTime = 0.0f);

    // --- hooks: called when a state is entered or left, after that state's behaviours ---
    // The listener must be removed before it goes away. Throws for a state the controller lacks.
    void AddStateEnterListener(int stateHash, AnimatorStateCallback callback);
    void AddStateExitListener(int stateHash, AnimatorStateCallback callback);
    // Removes the first equal listener; false when there is none.
    bool RemoveStateEnterListener(int stateHash, AnimatorStateCallback callback);
    bool RemoveStateExitListener(int stateHash, AnimatorStateCallback callback);
    template <class T, class U>
    void AddStateEnterListener(int stateHash, U* listener, void (T::*method)(const AnimatorStateInfo&)) {
        AddStateEnterListener(stateHash, AnimatorStateCallback(listener, method));
    }
    template <class T, class U>
    void AddStateExitListener(int stateHash, U* listener, void (T::*method)(const AnimatorStateInfo&)) {
        AddStateExitListener(stateHash, AnimatorStateCallback(listener, method));
    }
    template <class T, class U>
    bool RemoveStateEnterListener(int stateHash, U* listener, void (T::*method)(const AnimatorStateInfo&)) {
        return RemoveStateEnterListener(stateHash, AnimatorStateCallback(listener, method));
    }
    template <class T, class U>
    bool RemoveStateExitListener(int stateHash, U* listener, void (T::*method)(const AnimatorStateInfo&)) {
        return RemoveStateExitListener(stateHash, AnimatorStateCallback(listener, method));
    }

    // The state behaviours this animator made for a state, in file order.
    const std::vector<std::unique_ptr<StateMachineBehaviour>>& GetStateBehaviours(int stateHash);

    // Advances by `deltaTime` seconds as Update does once per frame with the frame's scaled time.
    void Tick(float deltaTime);

private:
    static const bool kRegistered;

    struct Value {
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.0f;
        int whole = 0;
        bool flag = false;
    };
    struct Listener {
        int stateHash = 0;
        bool onEnter = true;
        AnimatorStateCallback callback;
    };

    void Resolve();
    void Bind(std::shared_ptr<const AnimatorController> controller);
    void ResetToEntry();
    // The parameter slot for `id` if it exists and is of `type` (a trigger too when reading a bool);
    // warns otherwise.
    Value* Slot(int id, AnimatorParameterType type, const char* use, bool reading = false);
    void WarnOnce(int id, const std::string& message);
    const AnimatorTransition* FindTransition() const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    // False when a callback disabled or rebound the animator meanwhile.
    bool Enter(int state);
    bool Exit(int state);
    bool CallListeners(int state, bool onEnter);
    void AddListener(int stateHash, bool onEnter, AnimatorStateCallback callback);
    bool RemoveListener(int stateHash, bool onEnter, const AnimatorStateCallback& callback);
    void CaptureRest();
    void ApplyPose();
    void RestorePose();
    AnimatorStateInfo StateInfo() const;

    // Designer fields.
    std::string _controllerName;
    Ref<Transform> _target;

    std::shared_ptr<const AnimatorController> _controller;
    bool _resolved = false;
    std::vector<Value> _values;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _behaviours; // per state
    // Behaviours of a replaced controller, freed at the next update: one of them may be running.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> _retired;
    std::vector<Listener> _listeners;
    std::vector<int> _warned;
    bool _warnedNoController = false;
    int _state = 0;
    float _stateTime = 0.0f;
    bool _entered = false;
    // Bumped whenever the state machine starts over, so a callback that resets it ends the update.
    std::uint32_t _generation = 0;
    MotionPose _blendFrom;
    MotionPose _lastPose;
    float _blendElapsed = 0.0f;
    float _blendDuration = 0.0f;
    Ref<Transform> _posed; // the target whose rest pose is kept
    glm::vec3 _restPosition{0.0f};
    glm::quat _restRotation{1.0f, 0.0f, 0.0f, 0.0f};
    DeltaTimeMeter _clock;
};

} // namespace Quillon
