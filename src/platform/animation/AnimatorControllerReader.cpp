/*
 * Turns controller JSON into a const AnimatorController, or into a list of messages and a null
 * result. Read fills one half-built controller, shared by the helpers through _controller, in a
 * fixed order: parameters, state names, entry, any-state transitions, then the state bodies. That
 * order matters because entries, transitions and conditions store indices, which are looked up by
 * name in the lists filled before them. Most problems are passed to Fail and reading goes on, so
 * one run can report several. The "where" prefix grows on the way down, so a message tells its
 * place in the file.
 */
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorHash.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/animation/internal/JsonChecks.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueRef.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace Quillon {

using animation::Describe;
using animation::Field;
using animation::Join;
using animation::Quote;
using nlohmann::json;

namespace {

// Which condition modes each parameter type takes, in the words of the messages.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    using M = AnimatorConditionMode;
    switch (type) {
    case AnimatorParameterType::Float:
        return mode == M::Greater || mode == M::Less;
    case AnimatorParameterType::Int:
        return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEquals;
    case AnimatorParameterType::Bool:
        return mode == M::True || mode == M::False;
    case AnimatorParameterType::Trigger:
        return mode == M::Trigger;
    }
    // Reached only when the type holds a value outside the four enumerators; no mode fits it then.
    return false;
}

// This text must agree with ModeFits, since it is shown when ModeFits refuses a mode. For "equals"
// on a float parameter the message ends in "(greater or less)".
const char* ModesOf(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "greater or less";
    case AnimatorParameterType::Int:
        return "greater, less, equals or notEquals";
    case AnimatorParameterType::Bool:
        return "true or false";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "";
}

// These are the same four modes an Int parameter takes. For the others the mode itself says what
// is tested, and ReadCondition refuses a "threshold" beside them.
bool NeedsThreshold(AnimatorConditionMode mode) {
    using M = AnimatorConditionMode;
    return mode == M::Greater || mode == M::Less || mode == M::Equals || mode == M::NotEquals;
}

// ReadCondition finds a mode by comparing the JSON text with ToString of each element here. A mode
// left out of this list is reported as unknown, even if ModeFits accepts it.
constexpr AnimatorConditionMode kModes[] = {
    AnimatorConditionMode::Greater,   AnimatorConditionMode::Less, AnimatorConditionMode::Equals,
    AnimatorConditionMode::NotEquals, AnimatorConditionMode::True, AnimatorConditionMode::False,
    AnimatorConditionMode::Trigger,
};

// ReadParameters searches this list in the same way, so a new parameter type has to be added here,
// in ModeFits, in ModesOf and in ReadDefault.
constexpr AnimatorParameterType kParameterTypes[] = {
    AnimatorParameterType::Float,
    AnimatorParameterType::Int,
    AnimatorParameterType::Bool,
    AnimatorParameterType::Trigger,
};

} // namespace

// Reads controller JSON into an AnimatorController, collecting every problem with its place:
// "<file>: states[2] "Rise": transitions[0]: conditions[0]: field "parameter": unknown parameter "Rize"".
class AnimatorControllerReader : private animation::JsonChecks {
public:
    using JsonChecks::JsonChecks;

    // Returns early only when the text does not parse or the root is not an object, as there is
    // nothing to walk then. Otherwise all sections are visited before the outcome is decided.
    std::shared_ptr<const AnimatorController> Read(std::string_view text) {
        json root;
        try {
            root = json::parse(text);
        } catch (const json::parse_error& e) {
            std::string what = e.what();
            if (const auto at = what.find("] ");
                what.rfind("[json.exception", 0) == 0 && at != std::string::npos) {
                what = what.substr(at + 2);
            }
            Fail("", "invalid JSON: " + what);
            return nullptr;
        }
        if (!root.is_object()) {
            Fail("", "expected an object, got " + Describe(root));
            return nullptr;
        }
        auto controller = std::make_shared<AnimatorController>();
        // Borrowed from the local shared_ptr, which keeps the ownership. The helpers may use it
        // only while Read is running, because on failure the controller is destroyed when Read
        // returns.
        _controller = controller.get();
        _controller->_file = file();
        // The controller is named after its file, not after a JSON key: "animators/Door.json"
        // gives "Door".
        _controller->_name = std::filesystem::path(file()).stem().string();
        CheckKeys(root, {"parameters", "entry", "anyState", "states"}, "");
        ReadParameters(root);
        // This first pass over the states collects just names and hashes. With all names known, a
        // transition in states[0] can lead to states[5], whose body has not been read yet.
        ReadStateNames(root);
        ReadEntry(root);
        // root is not const here, so root["anyState"] on an absent key would insert a null. The
        // contains test avoids that.
        if (root.contains("anyState")) {
            ReadTransitions(root["anyState"], "anyState", "", true, _controller->_anyState);
        }
        if (root.contains("states") && root["states"].is_array()) {
            // ReadStateNames pushes one state per array element, broken ones included, so index i
            // means the same state in the JSON and in _states.
            for (std::size_t i = 0; i < root["states"].size() && i < _controller->_states.size(); ++i) {
                ReadState(root["states"][i], _controller->_states[i], StateWhere(i));
            }
        }
        // One state with a motion is enough to set the flag for the whole controller.
        for (const AnimatorState& state : _controller->_states) {
            _controller->_hasMotion = _controller->_hasMotion || state.motion.kind != MotionKind::None;
        }
        // Helpers may leave values behind after a failure, such as a state without a name.
        // Dropping the controller here keeps those from callers.
        if (failed()) {
            return nullptr;
        }
        return controller;
    }

private:
    // Index 2 with the name "Rise" gives the prefix states[2] "Rise": and a state without a name
    // gives states[2]: instead. It depends on ReadStateNames having run.
    std::string StateWhere(std::size_t index) const {
        std::string where = "states[" + std::to_string(index) + "]";
        if (index < _controller->_states.size() && !_controller->_states[index].name.empty()) {
            where += " " + Quote(_controller->_states[index].name);
        }
        return where + ": ";
    }

    void ReadParameters(const json& root) {
        // The list is a const json below, where operator[] must not be given an absent key, so
        // this check has to come first.
        if (!IsArray(root, "parameters", "", false)) {
            return;
        }
        const json& list = root["parameters"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string where = "parameters[" + std::to_string(i) + "]";
            const json& entry = list[i];
            if (!IsObject(entry, where + ": ")) {
                continue;
            }
            AnimatorParameter parameter;
            const auto name = String(entry, "name", where + ": ", true);
            if (name) {
                where += " " + Quote(*name);
            }
            where += ": ";
            // The keys are checked before leaving on a missing name, so a misspelled key in the
            // same entry is reported too.
            CheckKeys(entry, {"name", "type", "default"}, where);
            if (!name) {
                continue;
            }
            parameter.name = *name;
            parameter.hash = AnimatorHash(*name);
            // After a clash the type and default are still checked, to report their problems in
            // the same run, but the parameter is not added. Names and hashes in _parameters
            // therefore stay unique.
            bool clash = false;
            for (const AnimatorParameter& other : _controller->_parameters) {
                if (other.name == *name) {
                    Fail(where, "a second parameter named " + Quote(*name));
                    // The hash serves as the identifier of a parameter, so two different names
                    // with one hash could not be told apart by it.
                    clash = true;
                } else if (other.hash == parameter.hash) {
                    Fail(where, "its name hashes like the parameter " + Quote(other.name) + "; rename one");
                    clash = true;
                }
            }
            const auto typeName = String(entry, "type", where, true);
            if (!typeName) {
                // A parameter dropped here is missing from _parameters, so a condition that names
                // it will be reported as well, as using an unknown parameter.
                continue;
            }
            bool known = false;
            for (AnimatorParameterType type : kParameterTypes) {
                if (*typeName == ToString(type)) {
                    parameter.type = type;
                    known = true;
                }
            }
            if (!known) {
                Fail(where, Field("type") + "unknown parameter type " + Quote(*typeName) + " (" +
                                Join({"float", "int", "bool", "trigger"}) + ")");
                continue;
            }
            ReadDefault(entry, where, parameter);
            if (!clash) {
                _controller->_parameters.push_back(std::move(parameter));
            }
        }
    }

    // Needs parameter.type to be set already, since the type decides both which field is written
    // and which JSON values are accepted. Without a "default" key the field keeps its initial
    // value.
    void ReadDefault(const json& entry, const std::string& where, AnimatorParameter& parameter) {
        if (!entry.contains("default")) {
            return;
        }
        const json& value = entry["default"];
        switch (parameter.type) {
        case AnimatorParameterType::Float:
            parameter.defaultFloat = Number(entry, "default", where, 0.0f);
            break;
        case AnimatorParameterType::Int:
            // The JSON spelling counts: 3 passes, but 3.0 is parsed as a floating-point number and
            // is refused.
            if (value.is_number_integer()) {
                parameter.defaultInt = value.get<int>();
            } else {
                Fail(where, Field("default") + "expected a whole number, got " + Describe(value));
            }
            break;
        case AnimatorParameterType::Bool:
            parameter.defaultBool = Bool(entry, "default", where, false);
            break;
        case AnimatorParameterType::Trigger:
            // Even false is refused here, because the presence of the key is the error and not its
            // value.
            Fail(where, Field("default") + "a trigger has no default (it starts unset)");
            break;
        }
    }

    // Fills _states with one element per array entry, holding name and hash. ReadState later adds
    // the rest to the same elements, so nothing may reorder or remove them in between.
    void ReadStateNames(const json& root) {
        if (!IsArray(root, "states", "", true)) {
            return;
        }
        const json& list = root["states"];
        if (list.empty()) {
            Fail("", Field("states") + "a controller needs at least one state");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            AnimatorState state;
            const std::string where = "states[" + std::to_string(i) + "]: ";
            if (IsObject(list[i], where)) {
                if (const auto name = String(list[i], "name", where, true)) {
                    state.name = *name;
                    state.hash = AnimatorHash(*name);
                    for (const AnimatorState& other : _controller->_states) {
                        if (other.name == *name) {
                            Fail(where, "a second state named " + Quote(*name));
                        } else if (!other.name.empty() && other.hash == state.hash) {
                            Fail(where,
                                 "its name hashes like the state " + Quote(other.name) + "; rename one");
                        }
                    }
                }
            }
            // Kept even when broken, so later indices still match the file.
            _controller->_states.push_back(std::move(state));
        }
    }

    // Returns the position in _states, or -1 when the name is unknown. With duplicate names the
    // first one wins, which does no harm because the duplicate has already failed the file.
    int FindStateByName(const std::string& name) const {
        for (std::size_t i = 0; i < _controller->_states.size(); ++i) {
            if (_controller->_states[i].name == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    // Lists the names for "unknown state" messages, separated by commas. Broken states without a
    // name are skipped, and "none" stands in when nothing is left.
    std::string KnownStates() const {
        std::string out;
        for (const AnimatorState& state : _controller->_states) {
            if (!state.name.empty()) {
                out += (out.empty() ? "" : ", ") + Quote(state.name);
            }
        }
        return out.empty() ? "none" : out;
    }

    void ReadEntry(const json& root) {
        // ReadStateNames has already reported the empty list; any entry name would fail the lookup
        // and add a second message for the same cause.
        if (root.contains("states") && root["states"].is_array() && root["states"].empty()) {
            return; // the missing states are the problem
        }
        const auto entry = String(root, "entry", "", true);
        if (!entry) {
            return;
        }
        const int index = FindStateByName(*entry);
        if (index < 0) {
            Fail("", Field("entry") + "unknown state " + Quote(*entry) + " (states: " + KnownStates() + ")");
            return;
        }
        _controller->_entry = index;
    }

    // Completes a state whose name and hash came from the first pass. A state with a missing name
    // is still read, so that the problems in its body show up in the same run.
    void ReadState(const json& entry, AnimatorState& state, const std::string& where) {
        if (!entry.is_object()) {
            return; // reported with the names
        }
        CheckKeys(entry, {"name", "length", "speed", "loop", "motion", "behaviours", "transitions"}, where);
        state.length = Number(entry, "length", where, 1.0f, 0.0f, true);
        state.speed = Number(entry, "speed", where, 1.0f, 0.0f);
        state.loop = Bool(entry, "loop", where, false);
        if (entry.contains("motion")) {
            ReadMotion(entry["motion"], where + "motion: ", state.motion);
        }
        if (IsArray(entry, "behaviours", where, false)) {
            const json& list = entry["behaviours"];
            for (std::size_t i = 0; i < list.size(); ++i) {
                ReadBehaviour(list[i], where + "behaviours[" + std::to_string(i) + "]", state);
            }
        }
        if (entry.contains("transitions")) {
            ReadTransitions(entry["transitions"], "transitions", where, false, state.transitions);
        }
    }

    // The kind is settled first because it decides which keys are allowed. For example "tilt" is
    // accepted beside "rise" but is not in the list for "sink". Each case reads exactly the keys
    // it passes to CheckKeys, so a new setting must be added in both places.
    void ReadMotion(const json& motion, const std::string& where, ProceduralMotion& out) {
        if (!IsObject(motion, where)) {
            return;
        }
        const auto typeName = String(motion, "type", where, true);
        if (!typeName) {
            return;
        }
        if (!ParseMotionKind(*typeName, out.kind)) {
            Fail(where, Field("type") + "unknown motion " + Quote(*typeName) + " (" +
                            Join({"none", "rise", "bob", "lunge", "sink", "fall"}) + ")");
            return;
        }
        switch (out.kind) {
        case MotionKind::None:
            CheckKeys(motion, {"type"}, where);
            break;
        case MotionKind::Rise:
            CheckKeys(motion, {"type", "depth", "tilt"}, where);
            out.depth = Number(motion, "depth", where, 1.0f, 0.0f);
            out.tilt = Number(motion, "tilt", where, 0.0f);
            break;
        case MotionKind::Sink:
            CheckKeys(motion, {"type", "depth"}, where);
            out.depth = Number(motion, "depth", where, 1.0f, 0.0f);
            break;
        case MotionKind::Bob:
            CheckKeys(motion, {"type", "rate", "amplitude", "sway", "lean"}, where);
            out.rate = Number(motion, "rate", where, 2.0f, 0.0f);
            out.amplitude = Number(motion, "amplitude", where, 0.05f);
            out.sway = Number(motion, "sway", where, 0.0f);
            out.lean = Number(motion, "lean", where, 0.0f);
            break;
        case MotionKind::Lunge:
            CheckKeys(motion, {"type", "distance", "pitch"}, where);
            out.distance = Number(motion, "distance", where, 0.3f);
            out.pitch = Number(motion, "pitch", where, 0.0f);
            break;
        case MotionKind::Fall:
            CheckKeys(motion, {"type", "angle", "axis", "drop"}, where);
            out.angle = Number(motion, "angle", where, 90.0f);
            out.drop = Number(motion, "drop", where, 0.0f);
            // The axis is passed by reference and stays as it was when the key is absent or its
            // value is refused.
            ReadAxis(motion, where, out.axis);
            break;
        }
    }

    void ReadAxis(const json& motion, const std::string& where, glm::vec3& axis) {
        if (!motion.contains("axis")) {
            return;
        }
        const json& value = motion["axis"];
        // The size is tested before the elements, and all three must be numbers before get<float>
        // runs below, as it throws on other JSON types.
        const bool numbers =
            value.is_array() && value.size() == 3 &&
            std::all_of(value.begin(), value.end(), [](const json& v) { return v.is_number(); });
        if (!numbers) {
            Fail(where, Field("axis") + "expected an array of 3 numbers, got " + Describe(value));
            return;
        }
        const glm::vec3 read{value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
        // Tested after the conversion to float, so [0, 1e-60, 0] is refused too: 1e-60 becomes 0
        // as a float. Other lengths are kept as given, and [0, 2, 0] is stored as (0, 2, 0).
        if (read == glm::vec3(0.0f)) {
            Fail(where, Field("axis") + "the axis has no direction");
            return;
        }
        axis = read;
    }

    // Creates the behaviour named by "type" through the type registry and sets its reflected
    // fields from the remaining keys. The place text is taken by value because the type name is
    // appended to it once known.
    void ReadBehaviour(const json& entry, std::string where, AnimatorState& state) {
        if (!IsObject(entry, where + ": ")) {
            return;
        }
        const auto typeName = String(entry, "type", where + ": ", true);
        if (!typeName) {
            return;
        }
        where += " " + Quote(*typeName) + ": ";
        const TypeInfo* type = TypeRegistry::instance().Find(*typeName);
        if (type == nullptr) {
            Fail(where, "unknown state behaviour type " + Quote(*typeName));
            return;
        }
        std::unique_ptr<Reflectable> made;
        // A type of another category, or one that cannot be created, leaves made null. The
        // dynamic_cast of null is null as well, so these cases share one message with objects of
        // an unrelated class.
        if (type->category() == TypeCategory::Component && type->canCreate()) {
            made = type->Create();
        }
        auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
        if (behaviour == nullptr) {
            Fail(where, Quote(*typeName) + " is not a state machine behaviour type");
            return;
        }
        // Ownership moves from made to owned only after the cast has succeeded. On the failure
        // path above, made still owns the object and destroys it.
        made.release();
        std::shared_ptr<StateMachineBehaviour> owned(behaviour);
        for (const auto& [key, value] : entry.items()) {
            if (key == "type") {
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (field == nullptr) {
                Fail(where, "unknown field " + Quote(key));
                continue;
            }
            // The catch is inside the loop, so one bad value does not hide problems in the fields
            // after it.
            try {
                // FromJson takes text, so the parsed value is written out again with dump. It
                // stores straight into the new object, at the address the field reports for it.
                ValueRef(field->Address(type->Self(*owned)), field->type()).FromJson(value.dump());
            } catch (const std::exception& e) {
                // The reader names the value "value"; name the field instead.
                std::string problem = e.what();
                // The closing quote is left out on purpose of matching longer paths. For the key
                // "offset", field "value[1]": becomes field "offset[1]": because only the first 12
                // characters are replaced.
                const std::string generic = "field \"value";
                if (problem.rfind(generic, 0) == 0) {
                    problem = "field \"" + key + problem.substr(generic.size());
                } else {
                    problem = Field(key) + problem;
                }
                Fail(where, problem);
            }
        }
        state.behaviours.push_back({type, std::move(owned)});
    }

    // Serves both the any-state list and the lists of single states. A transition that
    // ReadTransition refuses is left out, and the others keep their file order.
    void ReadTransitions(const json& list, const char* key, const std::string& where, bool anyState,
                         std::vector<AnimatorTransition>& out) {
        if (!list.is_array()) {
            Fail(where, Field(key) + "expected an array, got " + Describe(list));
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string here = where + key + "[" + std::to_string(i) + "]: ";
            AnimatorTransition transition;
            if (ReadTransition(list[i], here, anyState, transition)) {
                out.push_back(std::move(transition));
            }
        }
    }

    // Returns false when the transition must not be kept. It does not stop at the first problem:
    // after a bad "to" the timing and conditions are still checked. The result only controls what
    // is added; the calls to Fail are what reject the file.
    bool ReadTransition(const json& entry, const std::string& where, bool anyState, AnimatorTransition& out) {
        if (!IsObject(entry, where)) {
            return false;
        }
        if (anyState) {
            CheckKeys(entry, {"to", "conditions", "exitTime", "duration", "canTransitionToSelf"}, where);
        } else {
            CheckKeys(entry, {"to", "conditions", "exitTime", "duration"}, where);
        }
        bool ok = true;
        if (const auto to = String(entry, "to", where, true)) {
            out.destination = FindStateByName(*to);
            if (out.destination < 0) {
                Fail(where, Field("to") + "unknown state " + Quote(*to) + " (states: " + KnownStates() + ")");
                ok = false;
            }
        } else {
            ok = false;
        }
        if (entry.contains("exitTime")) {
            // Kept apart from the value so that an "exitTime" of 0 differs from having none.
            out.hasExitTime = true;
            out.exitTime = Number(entry, "exitTime", where, 0.0f, 0.0f);
        }
        out.duration = Number(entry, "duration", where, 0.0f, 0.0f);
        // For a transition of a single state this is false without looking at the key, which is
        // also missing from the allowed keys above.
        out.canTransitionToSelf = anyState && Bool(entry, "canTransitionToSelf", where, false);
        if (IsArray(entry, "conditions", where, false)) {
            const json& list = entry["conditions"];
            for (std::size_t i = 0; i < list.size(); ++i) {
                AnimatorCondition condition;
                if (ReadCondition(list[i], where + "conditions[" + std::to_string(i) + "]: ", condition)) {
                    out.conditions.push_back(condition);
                } else {
                    ok = false;
                }
            }
        }
        // Looks at the JSON and not at out.conditions. When the one condition given is broken,
        // out.conditions is empty, but the transition is not also reported as having none. An
        // empty array does count as none.
        const bool hasConditions =
            entry.contains("conditions") && entry["conditions"].is_array() && !entry["conditions"].empty();
        if (!hasConditions && !out.hasExitTime) {
            // It would fire on every update.
            Fail(where, "a transition needs conditions or an \"exitTime\"");
            ok = false;
        }
        return ok;
    }

    std::string KnownParameters() const {
        std::string out;
        for (const AnimatorParameter& parameter : _controller->_parameters) {
            out += (out.empty() ? "" : ", ") + Quote(parameter.name);
        }
        return out.empty() ? "none" : out;
    }

    // Resolves the parameter name to an index, then checks the mode against that parameter's type,
    // and last the threshold against both. Each step needs the one before it, so the first failure
    // after reading the two names ends the method.
    bool ReadCondition(const json& entry, const std::string& where, AnimatorCondition& out) {
        if (!IsObject(entry, where)) {
            return false;
        }
        CheckKeys(entry, {"parameter", "mode", "threshold"}, where);
        const auto name = String(entry, "parameter", where, true);
        const auto modeName = String(entry, "mode", where, true);
        // Both strings are read before this test, so a condition lacking both gets both problems
        // reported.
        if (!name || !modeName) {
            return false;
        }
        int index = -1;
        // Needs no break, since ReadParameters keeps names unique and at most one index matches.
        for (std::size_t i = 0; i < _controller->_parameters.size(); ++i) {
            if (_controller->_parameters[i].name == *name) {
                index = static_cast<int>(i);
            }
        }
        if (index < 0) {
            Fail(where, Field("parameter") + "unknown parameter " + Quote(*name) +
                            " (parameters: " + KnownParameters() + ")");
            return false;
        }
        out.parameter = index;
        bool known = false;
        for (AnimatorConditionMode mode : kModes) {
            if (*modeName == ToString(mode)) {
                out.mode = mode;
                known = true;
            }
        }
        if (!known) {
            Fail(where, Field("mode") + "unknown condition mode " + Quote(*modeName) + " (" +
                            Join({"greater", "less", "equals", "notEquals", "true", "false", "trigger"}) +
                            ")");
            return false;
        }
        const AnimatorParameter& parameter = _controller->_parameters[static_cast<std::size_t>(index)];
        if (!ModeFits(parameter.type, out.mode)) {
            Fail(where, Field("mode") + Quote(*modeName) + " does not apply to the " +
                            ToString(parameter.type) + " parameter " + Quote(parameter.name) + " (" +
                            ModesOf(parameter.type) + ")");
            return false;
        }
        // A "threshold" beside "true", "false" or "trigger" is an error rather than ignored, so a
        // condition that expects it to matter does not pass unnoticed.
        if (!NeedsThreshold(out.mode)) {
            if (entry.contains("threshold")) {
                Fail(where, Field("threshold") + "not used by the mode " + Quote(*modeName));
                return false;
            }
            return true;
        }
        if (!entry.contains("threshold")) {
            Fail(where, "missing \"threshold\"");
            return false;
        }
        const json& threshold = entry["threshold"];
        const bool whole = parameter.type == AnimatorParameterType::Int;
        // An int parameter takes 2 but not 2.0 or 2.5; a float parameter takes all three.
        if (whole ? !threshold.is_number_integer() : !threshold.is_number()) {
            Fail(where, Field("threshold") +
                            (whole ? "expected a whole number, got " : "expected a number, got ") +
                            Describe(threshold));
            return false;
        }
        // Thresholds share one float field for both types, so 2 for an int parameter is stored as
        // 2.0f.
        out.threshold = threshold.get<float>();
        return true;
    }

    AnimatorController* _controller = nullptr;
};

// Works on text already in memory; file only supplies the controller's name and the place in
// messages. Each call makes its own reader, so no state carries over between files, and the
// messages go to the caller's vector.
std::shared_ptr<const AnimatorController>
AnimatorController::Parse(std::string_view json, const std::string& file, std::vector<std::string>& errors) {
    return AnimatorControllerReader(file, errors).Read(json);
}

} // namespace Quillon
