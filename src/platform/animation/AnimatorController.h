#pragma once

#include "platform/animation/ProceduralMotion.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class StateMachineBehaviour;
class TypeInfo;

// A controller file that does not load; the message names the file and the place in it.
class AnimatorControllerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// "float", "int", "bool", "trigger"
const char* ToString(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

// "greater", "less", "equals", "notEquals" (numbers), "true", "false" (bools), "trigger" (triggers).
enum class AnimatorConditionMode { Greater, Less, Equals, NotEquals, True, False, Trigger };
const char* ToString(AnimatorConditionMode mode);

struct AnimatorCondition {
    int parameter = 0; // index into parameters()
    AnimatorConditionMode mode = AnimatorConditionMode::Trigger;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    int destination = 0; // index into states()
    std::vector<AnimatorCondition> conditions;
    // When set, the transition waits until the state's normalized time reaches exitTime.
    bool hasExitTime = false;
    float exitTime = 0.0f;
    // Seconds over which the pose blends from where it was into the new state's motion.
    float duration = 0.0f;
    // Any-state transitions only: may it restart the state it is in?
    bool canTransitionToSelf = false;
};

// A state behaviour as read: its type and an instance holding the designer fields.
struct AnimatorStateBehaviour {
    const TypeInfo* type = nullptr;
    std::shared_ptr<const StateMachineBehaviour> prototype;
};

struct AnimatorState {
    std::string name;
    int hash = 0;
    float length = 1.0f; // seconds of one cycle
    float speed = 1.0f;
    bool loop = false;
    ProceduralMotion motion;
    std::vector<AnimatorTransition> transitions; // checked in order, after the any-state ones
    std::vector<AnimatorStateBehaviour> behaviours;
};

// A state graph read from an animator controller file (assets/animators/<Name>.json):
//
//   {"parameters": [{"name": "Rise", "type": "trigger"}, {"name": "Underground", "type": "bool"}],
//    "entry": "Idle",
//    "anyState": [{"to": "Death", "conditions": [{"parameter": "Die", "mode": "trigger"}]}],
//    "states": [{"name": "Idle", "transitions": [
//                   {"to": "Underground", "conditions": [{"parameter": "Underground", "mode": "true"}]}]},
//               {"name": "Rise", "length": 1.5, "motion": {"type": "rise", "depth": 1.8}, ...}]}
//
// parameters: "name", "type" (float, int, bool, trigger), "default" (not for triggers).
// entry: the state an animator starts in, and returns to when disabled.
// states: "name", "length" (seconds of one cycle, default 1), "speed" (default 1), "loop",
//   "motion" ({"type": none | rise | bob | lunge | sink | fall, <its parameters>}, see MotionKind),
//   "behaviours" ([{"type": "<StateMachineBehaviour>", <designer fields>}]), "transitions".
// transitions (and anyState): "to", "conditions" ([{"parameter", "mode", "threshold"}]), "exitTime"
//   (normalized time the state must have reached), "duration" (seconds the pose blends); any-state
//   ones also "canTransitionToSelf" (default false). A transition needs conditions or an exit time.
// modes: float greater/less; int greater/less/equals/notEquals (whole thresholds for equality);
//   bool true/false; trigger trigger (no threshold).
//
// Shared, never changed once read; every animator using it keeps its own parameters and state.
class AnimatorController {
public:
    // Reads controller text; `file` labels messages. Appends every problem found to `errors` and
    // returns null when there is any.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& file,
                                                           std::vector<std::string>& errors);
    // As above; throws AnimatorControllerError with the first problem (and how many more there are).
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& file);
    // Reads a file; throws AnimatorControllerError, also when the file cannot be read.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);

    // The file name without folder and extension ("Zombie").
    const std::string& name() const { return _name; }
    const std::string& file() const { return _file; }

    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::vector<AnimatorState>& states() const { return _states; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return _anyState; }
    int entryState() const { return _entry; }
    // True when some state moves its target; otherwise animators leave the target alone.
    bool hasMotion() const { return _hasMotion; }

    // Indices by name hash; -1 when absent.
    int FindParameter(int hash) const;
    int FindState(int hash) const;

private:
    friend class AnimatorControllerReader;

    std::string _name;
    std::string _file;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _anyState;
    int _entry = 0;
    bool _hasMotion = false;
};

} // namespace Quillon
