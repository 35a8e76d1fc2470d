/*
 * Runs a controller's state graph on one object and poses a transform from the current state's
 * motion. Tick drives it: it runs the entry state's hooks if still due, advances time, takes a
 * transition, updates the state behaviours and applies the pose. Resolve loads the named
 * controller on first need, and Bind installs it with this animator's own parameter values and
 * behaviour copies. Hooks may call back into the animator, so Play and ResetToEntry raise
 * _generation, and the code that runs hooks compares it after each call and stops if it changed.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/async/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace Quillon {

const bool Animator::kRegistered = [] {
    using namespace reflection;
    internal::RegisterType<Animator>("Animator", field("controller", &Animator::_controllerName),
                                   field("target", &Animator::_target));
    return true;
}();

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A broken controller file is logged once, however many animators use it.
void ReportLoadFailure(const std::string& where, const std::string& error) {
    static std::set<std::string> reported;
    // Keyed by the error text alone, so `where` names only the first animator that met the
    // failure.
    if (reported.insert(error).second) {
        Log::Error(where + ": " + error);
    }
}

// Makes a fresh instance of the prototype's type and copies the registered fields into it one by
// one. Members that are not registered keep the values their constructor gave them.
std::unique_ptr<StateMachineBehaviour> CopyOf(const AnimatorStateBehaviour& spec) {
    std::unique_ptr<Reflectable> made = spec.type->Create();
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
    if (behaviour == nullptr) {
        throw std::logic_error("state behaviour type " + spec.type->name() + " makes something else");
    }
    // Released only after the cast has succeeded, so the throw above still frees the object
    // through `made`.
    made.release();
    std::unique_ptr<StateMachineBehaviour> copy(behaviour);
    for (const FieldInfo& field : spec.type->fields()) {
        field.type().Copy(field.Address(spec.type->Self(*copy)),
                          field.Address(spec.type->Self(*spec.prototype)));
    }
    return copy;
}

} // namespace

Animator::Animator() {
    _warned.reserve(8);
}

Animator::~Animator() = default;

// The rest pose is taken before binding, because Bind runs the behaviours' OnEnable, which could
// already move the target.
void Animator::Awake() {
    CaptureRest();
    Resolve();
}

void Animator::OnEnable() {
    _clock.Restart();
}

// No exit hooks run here. Listeners, warnings and behaviour instances are kept, and a Tick that is
// under way stops at its next generation check.
void Animator::OnDisable() {
    ResetToEntry();
}

void Animator::Update() {
    Tick(_clock.Next());
}

// --- controller ---

const AnimatorController* Animator::controller() {
    Resolve();
    return _controller.get();
}

// Bind also marks the controller as resolved, so after this call the designer's controller name is
// no longer loaded, even when null is passed.
void Animator::controller(std::shared_ptr<const AnimatorController> controller) {
    Bind(std::move(controller));
}

Transform& Animator::target() const {
    Transform* chosen = _target.get();
    return chosen != nullptr ? *chosen : transform();
}

void Animator::target(Transform* value) {
    // Must come before CaptureRest overwrites _posed and the rest values. It also means that
    // setting the same target again captures its rest pose, not a pose in the middle of a motion.
    RestorePose();
    _target = Ref<Transform>(value);
    CaptureRest();
}

void Animator::Resolve() {
    if (_resolved) {
        return;
    }
    // Set before loading, so a failed load is not tried again on each later call.
    _resolved = true;
    if (_controller || _controllerName.empty()) {
        return;
    }
    const std::string where = "Animator on " + Quoted(sceneObject().path());
    try {
        Bind(AnimatorControllerLibrary::Get(sceneObject().manager().assets().root(), _controllerName));
    } catch (const std::exception& e) {
        ReportLoadFailure(where, e.what());
    }
}

// Installs a controller, or none, and starts over. _values runs parallel to parameters() and
// _behaviours to states(), so an index found in the controller is used directly in both.
void Animator::Bind(std::shared_ptr<const AnimatorController> controller) {
    // Has to run while the old controller is still in place: RestorePose asks it whether it has
    // motion, and after a change to null the target would stay in its last pose.
    RestorePose();
    _resolved = true;
    _controller = std::move(controller);
    _warned.clear();
    for (auto& list : _behaviours) {
        _retired.push_back(std::move(list));
    }
    _behaviours.clear();
    _values.clear();
    if (_controller) {
        _values.resize(_controller->parameters().size());
        _behaviours.resize(_controller->states().size());
        for (std::size_t s = 0; s < _controller->states().size(); ++s) {
            for (const AnimatorStateBehaviour& spec : _controller->states()[s].behaviours) {
                _behaviours[s].push_back(CopyOf(spec));
            }
        }
    }
    ResetToEntry();
    for (auto& list : _behaviours) {
        for (auto& behaviour : list) {
            try {
                // A behaviour that throws here is logged but stays in its list, so the others
                // still start and it still receives state callbacks.
                behaviour->OnEnable();
            } catch (const std::exception& e) {
                Log::Error("Animator on " + Quoted(sceneObject().path()) +
                           ": a state behaviour failed to start: " + e.what());
            }
        }
    }
}

// Puts state, time, blend and parameters back to the start without running exit hooks. Clearing
// _entered makes the next Tick run the entry state's enter hooks.
void Animator::ResetToEntry() {
    ++_generation;
    RestorePose();
    _state = _controller ? _controller->entryState() : 0;
    _stateTime = 0.0f;
    _entered = false;
    _blendElapsed = 0.0f;
    _blendDuration = 0.0f;
    // Take blends from _lastPose, so clearing it keeps the first transition after a reset from
    // starting at a pose of the previous run.
    _lastPose = {};
    if (!_controller) {
        return;
    }
    const auto& parameters = _controller->parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        Value& value = _values[i];
        // The type is copied into the slot as well, since Slot and ConditionsHold read it from
        // there.
        value.type = parameters[i].type;
        value.number = parameters[i].defaultFloat;
        value.whole = parameters[i].defaultInt;
        value.flag = parameters[i].type == AnimatorParameterType::Trigger ? false : parameters[i].defaultBool;
    }
}

// --- parameters ---

void Animator::WarnOnce(int id, const std::string& message) {
    // Parameter and state hashes share this list, and the message is not compared. Once SetFloat
    // has warned about an unknown id, GetBool with the same id is silent until Bind clears the
    // list.
    if (std::find(_warned.begin(), _warned.end(), id) != _warned.end()) {
        return;
    }
    _warned.push_back(id);
    Log::Warning("Animator on " + Quoted(sceneObject().path()) + ": " + message);
}

// Common path of the parameter setters and getters: resolves the controller, finds the index by
// hash and checks the type. The pointer goes into _values and holds only until the next Bind, so
// callers use it at once.
Animator::Value* Animator::Slot(int id, AnimatorParameterType type, const char* use, bool reading) {
    Resolve();
    if (!_controller) {
        // A controller that failed to load was reported already.
        if (_controllerName.empty() && !_warnedNoController) {
            _warnedNoController = true;
            Log::Warning("Animator on " + Quoted(sceneObject().path()) + ": " + use + " " +
                         Quoted(AnimatorHashName(id)) + " ignored: no controller");
        }
        return nullptr;
    }
    const int index = _controller->FindParameter(id);
    if (index < 0) {
        WarnOnce(id, std::string(use) + ": controller " + Quoted(_controller->name()) + " has no parameter " +
                         Quoted(AnimatorHashName(id)));
        return nullptr;
    }
    Value& value = _values[static_cast<std::size_t>(index)];
    // Only GetBool passes `reading`, so a trigger can be read as a bool but SetBool on it still
    // warns. Numbers are not converted: SetFloat on an int parameter is refused.
    const bool readsTrigger =
        reading && type == AnimatorParameterType::Bool && value.type == AnimatorParameterType::Trigger;
    if (value.type != type && !readsTrigger) {
        WarnOnce(id, std::string(use) + ": parameter " + Quoted(_controller->parameters()[index].name) +
                         " is a " + Quillon::ToString(value.type) + ", not a " + Quillon::ToString(type));
        return nullptr;
    }
    return &value;
}

// The setters only store the value; transitions look at it in the next Tick, or later in the
// current one when a hook sets it before they are tested.
void Animator::SetFloat(int id, float value) {
    if (Value* slot = Slot(id, AnimatorParameterType::Float, "SetFloat")) {
        slot->number = value;
    }
}

void Animator::SetInteger(int id, int value) {
    if (Value* slot = Slot(id, AnimatorParameterType::Int, "SetInteger")) {
        slot->whole = value;
    }
}

void Animator::SetBool(int id, bool value) {
    if (Value* slot = Slot(id, AnimatorParameterType::Bool, "SetBool")) {
        slot->flag = value;
    }
}

void Animator::SetTrigger(int id) {
    if (Value* slot = Slot(id, AnimatorParameterType::Trigger, "SetTrigger")) {
        // A flag, not a counter: setting a trigger twice before a transition consumes it counts
        // once.
        slot->flag = true;
    }
}

void Animator::ResetTrigger(int id) {
    if (Value* slot = Slot(id, AnimatorParameterType::Trigger, "ResetTrigger")) {
        slot->flag = false;
    }
}

float Animator::GetFloat(int id) {
    const Value* slot = Slot(id, AnimatorParameterType::Float, "GetFloat");
    // Zero also stands for a missing or mistyped parameter; HasParameter tells whether the id
    // exists without logging.
    return slot != nullptr ? slot->number : 0.0f;
}

int Animator::GetInteger(int id) {
    const Value* slot = Slot(id, AnimatorParameterType::Int, "GetInteger");
    return slot != nullptr ? slot->whole : 0;
}

bool Animator::GetBool(int id) {
    const Value* slot = Slot(id, AnimatorParameterType::Bool, "GetBool", true);
    return slot != nullptr && slot->flag;
}

bool Animator::HasParameter(int id) {
    Resolve();
    return _controller && _controller->FindParameter(id) >= 0;
}

// --- states ---

AnimatorStateInfo Animator::StateInfo() const {
    // Needs a controller, which callers check first, and describes _state, so hooks must run while
    // _state is the state they are about.
    const AnimatorState& state = _controller->states()[static_cast<std::size_t>(_state)];
    AnimatorStateInfo info;
    info.nameHash = state.hash;
    info.name = state.name;
    info.time = _stateTime;
    info.length = state.length;
    // Not wrapped for looping states: 5 seconds into a state of length 2 gives 2.5, that is two
    // full cycles and a half.
    info.normalizedTime = _stateTime / state.length;
    info.loop = state.loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() {
    Resolve();
    return _controller ? StateInfo() : AnimatorStateInfo{};
}

void Animator::Play(int stateHash, float normalizedTime) {
    Resolve();
    if (!_controller) {
        return;
    }
    const int index = _controller->FindState(stateHash);
    if (index < 0) {
        WarnOnce(stateHash, "Play: controller " + Quoted(_controller->name()) + " has no state " +
                                Quoted(AnimatorHashName(stateHash)));
        return;
    }
    // A state whose enter hooks have not run gets no exit hooks. If an exit hook restarts the
    // machine or plays another state, that result stands and this call ends.
    if (_entered && !Exit(_state)) {
        return;
    }
    ++_generation; // an update in progress stops here
    _state = index;
    // The start is a fraction of the state's length: 0.5 into a state of length 1.5 begins at 0.75
    // seconds. Negative values begin at 0.
    _stateTime =
        std::max(normalizedTime, 0.0f) * _controller->states()[static_cast<std::size_t>(index)].length;
    // Set before Enter, so an enter hook that calls Play leaves this state properly, and the next
    // Tick does not enter it a second time.
    _entered = true;
    _blendElapsed = 0.0f;
    // A zero duration ends any running blend, so Play jumps straight to the new state's pose.
    _blendDuration = 0.0f;
    Enter(index);
}

const std::vector<std::unique_ptr<StateMachineBehaviour>>& Animator::GetStateBehaviours(int stateHash) {
    Resolve();
    const int index = _controller ? _controller->FindState(stateHash) : -1;
    if (index < 0) {
        throw std::invalid_argument("Animator on " + Quoted(sceneObject().path()) + ": no state " +
                                    Quoted(AnimatorHashName(stateHash)));
    }
    // The reference lasts until Bind rebuilds the lists for another controller.
    return _behaviours[static_cast<std::size_t>(index)];
}

// --- hooks ---

void Animator::AddListener(int stateHash, bool onEnter, AnimatorStateCallback callback) {
    if (!callback) {
        throw std::invalid_argument("Animator: the state listener is empty");
    }
    Resolve();
    // Without a controller the hash is accepted unchecked. Listeners survive Bind, so it takes
    // effect if a later controller has a state with that hash.
    if (_controller && _controller->FindState(stateHash) < 0) {
        throw std::invalid_argument("Animator on " + Quoted(sceneObject().path()) + ": controller " +
                                    Quoted(_controller->name()) + " has no state " +
                                    Quoted(AnimatorHashName(stateHash)));
    }
    _listeners.push_back({stateHash, onEnter, callback});
}

bool Animator::RemoveListener(int stateHash, bool onEnter, const AnimatorStateCallback& callback) {
    for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
        // One call removes one entry, so a listener added twice must be removed twice.
        if (it->stateHash == stateHash && it->onEnter == onEnter && it->callback == callback) {
            _listeners.erase(it);
            return true;
        }
    }
    return false;
}

void Animator::AddStateEnterListener(int stateHash, AnimatorStateCallback callback) {
    AddListener(stateHash, true, callback);
}

void Animator::AddStateExitListener(int stateHash, AnimatorStateCallback callback) {
    AddListener(stateHash, false, callback);
}

bool Animator::RemoveStateEnterListener(int stateHash, AnimatorStateCallback callback) {
    return RemoveListener(stateHash, true, callback);
}

bool Animator::RemoveStateExitListener(int stateHash, AnimatorStateCallback callback) {
    return RemoveListener(stateHash, false, callback);
}

// --- the update ---

void Animator::Tick(float deltaTime) {
    deltaTime = std::max(deltaTime, 0.0f);
    _retired.clear();
    Resolve();
    if (!_controller) {
        return;
    }
    // Read after Resolve, which may bind a controller and raise the number; an earlier reading
    // would make this update stop for no reason.
    const std::uint32_t generation = _generation;
    if (!_entered) {
        _entered = true;
        if (!Enter(_state)) {
            return;
        }
    }
    const AnimatorState& state = _controller->states()[static_cast<std::size_t>(_state)];
    // Speed scales the state's time but not the blend: at speed 2, a step of 0.1 adds 0.2 here and
    // 0.1 to _blendElapsed.
    _stateTime += deltaTime * state.speed;
    if (_blendElapsed < _blendDuration) {
        _blendElapsed = std::min(_blendElapsed + deltaTime, _blendDuration);
    }
    // Tested after time has advanced, so an exit time reached in this step counts now. With length
    // 2 and exitTime 0.5, going from 0.95 to 1.05 seconds gives 0.525 and passes.
    if (const AnimatorTransition* transition = FindTransition()) {
        Take(*transition);
        if (generation != _generation) {
            return;
        }
    }
    // Built after the transition, so a state just entered gets its first OnStateUpdate in the same
    // Tick, at time 0; time left over from the old state is not carried across.
    const AnimatorStateInfo info = StateInfo();
    const int current = _state;
    for (std::size_t i = 0; i < _behaviours[static_cast<std::size_t>(current)].size(); ++i) {
        _behaviours[static_cast<std::size_t>(current)][i]->OnStateUpdate(*this, info);
        if (generation != _generation) {
            return;
        }
    }
    // Reached only if no hook restarted the machine, so a rest pose put back by a reset is not
    // overwritten.
    ApplyPose();
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    // The exit time is a lower bound on the unwrapped time: with exitTime 1 a looping state
    // qualifies at any moment after its first cycle. Conditions must hold as well, if there are
    // any.
    if (transition.hasExitTime &&
        _stateTime / _controller->states()[static_cast<std::size_t>(_state)].length < transition.exitTime) {
        return false;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value& value = _values[static_cast<std::size_t>(condition.parameter)];
        const float number =
            value.type == AnimatorParameterType::Int ? static_cast<float>(value.whole) : value.number;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::Greater:
            holds = number > condition.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < condition.threshold;
            break;
        case AnimatorConditionMode::Equals:
            // Equality compares whole numbers, with the threshold cut to an int (3.0 becomes 3),
            // and does not use the float form of the value.
            holds = value.whole == static_cast<int>(condition.threshold);
            break;
        case AnimatorConditionMode::NotEquals:
            holds = value.whole != static_cast<int>(condition.threshold);
            break;
        case AnimatorConditionMode::True:
        case AnimatorConditionMode::Trigger:
            // Testing leaves the trigger set. If another condition of the transition fails, it
            // stays set for a later update; Take clears it.
            holds = value.flag;
            break;
        case AnimatorConditionMode::False:
            holds = !value.flag;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

const AnimatorTransition* Animator::FindTransition() const {
    for (const AnimatorTransition& transition : _controller->anyStateTransitions()) {
        // Without canTransitionToSelf, an any-state transition whose conditions stay true would
        // restart its destination on every update. A state's own transitions have no such check
        // and may lead back to it.
        if ((transition.destination != _state || transition.canTransitionToSelf) &&
            ConditionsHold(transition)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition :
         _controller->states()[static_cast<std::size_t>(_state)].transitions) {
        if (ConditionsHold(transition)) {
            return &transition;
        }
    }
    return nullptr;
}

void Animator::Take(const AnimatorTransition& transition) {
    // Cleared before the exit hooks run, so a trigger that such a hook sets again is kept for the
    // next update.
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.mode == AnimatorConditionMode::Trigger) {
            _values[static_cast<std::size_t>(condition.parameter)].flag = false;
        }
    }
    // When a hook has restarted the machine, the controller that owns `transition` may be gone, so
    // nothing more of it is read.
    if (!Exit(_state)) {
        return;
    }
    // _lastPose is the pose after blending, so a transition taken during a blend continues from
    // the mixed pose without a jump.
    _blendFrom = _lastPose;
    _blendDuration = transition.duration;
    _blendElapsed = 0.0f;
    _state = transition.destination;
    _stateTime = 0.0f;
    Enter(_state);
}

bool Animator::Enter(int state) {
    const std::uint32_t generation = _generation;
    const AnimatorStateInfo info = StateInfo();
    auto& behaviours = _behaviours[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        behaviours[i]->OnStateEnter(*this, info);
        // Checked before `behaviours` is touched again, because a Bind inside the hook clears the
        // vector it refers to.
        if (generation != _generation) {
            return false;
        }
    }
    return CallListeners(state, true);
}

// Runs while _state is still the state being left, so hooks see its final time.
bool Animator::Exit(int state) {
    const std::uint32_t generation = _generation;
    const AnimatorStateInfo info = StateInfo();
    auto& behaviours = _behaviours[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        behaviours[i]->OnStateExit(*this, info);
        if (generation != _generation) {
            return false;
        }
    }
    return CallListeners(state, false);
}

bool Animator::CallListeners(int state, bool onEnter) {
    const std::uint32_t generation = _generation;
    const int hash = _controller->states()[static_cast<std::size_t>(state)].hash;
    const AnimatorStateInfo info = StateInfo();
    // By index: a listener may add or remove listeners.
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        if (_listeners[i].stateHash != hash || _listeners[i].onEnter != onEnter) {
            continue;
        }
        // Copied, because the listener may change _listeners while it runs and so move or destroy
        // the stored entry.
        const AnimatorStateCallback callback = _listeners[i].callback;
        callback(info);
        if (generation != _generation) {
            return false;
        }
    }
    return true;
}

// --- the pose ---

void Animator::CaptureRest() {
    Transform& posed = target();
    // Remembered apart from target(), so RestorePose writes to the transform these values came
    // from.
    _posed = Ref<Transform>(&posed);
    _restPosition = posed.localPosition();
    _restRotation = posed.localRotation();
}

void Animator::ApplyPose() {
    if (!_controller->hasMotion()) {
        return;
    }
    const AnimatorState& state = _controller->states()[static_cast<std::size_t>(_state)];
    const float cycles = _stateTime / state.length;
    // For a state of length 2 at 2.5 seconds, cycles is 1.25: a looping state gets progress 0.25,
    // others get 1.25, not clamped here.
    const float progress = state.loop ? cycles - std::floor(cycles) : cycles;
    MotionPose pose = EvaluateMotion(state.motion, _stateTime, progress);
    if (_blendElapsed < _blendDuration) {
        // The check above also rules out a division by zero. With 0.1 of 0.4 seconds elapsed the
        // weight is 0.25.
        pose = BlendPoses(_blendFrom, pose, _blendElapsed / _blendDuration);
    }
    _lastPose = pose;
    if (Transform* posed = _posed.get()) {
        // Computed from the rest pose each time, not from the current one, so offsets do not add
        // up over frames.
        posed->localPosition(_restPosition + pose.position);
        posed->localRotation(_restRotation * pose.rotation);
    }
}

void Animator::RestorePose() {
    // A controller without motion has not moved the target, so a position set by other code is
    // left alone.
    if (!_controller || !_controller->hasMotion()) {
        return;
    }
    if (Transform* posed = _posed.get()) {
        posed->localPosition(_restPosition);
        posed->localRotation(_restRotation);
    }
}

} // namespace Quillon
