/*
 * Turns controller files into shared, read-only controllers and answers lookups by hash. Load
 * reads the whole file and hands it to the throwing Parse, which calls the Parse that collects
 * errors and folds its list into one exception message.
 */
#include "platform/animation/AnimatorController.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quillon {

const char* ToString(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    // Reached only for a value outside the enum.
    return "?";
}

const char* ToString(AnimatorConditionMode mode) {
    switch (mode) {
    case AnimatorConditionMode::Greater:
        return "greater";
    case AnimatorConditionMode::Less:
        return "less";
    case AnimatorConditionMode::Equals:
        return "equals";
    case AnimatorConditionMode::NotEquals:
        return "notEquals";
    case AnimatorConditionMode::True:
        return "true";
    case AnimatorConditionMode::False:
        return "false";
    case AnimatorConditionMode::Trigger:
        return "trigger";
    }
    return "?";
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json,
                                                                    const std::string& file) {
    std::vector<std::string> errors;
    auto controller = Parse(json, file, errors);
    if (!controller) {
        std::string message = errors.empty() ? file + ": does not load" : errors.front();
        if (errors.size() > 1) {
            // Three problems read as the first message plus "(and 2 more problems)"; two end in
            // "(and 1 more problem)".
            message += " (and " + std::to_string(errors.size() - 1) + " more problem" +
                       (errors.size() > 2 ? "s" : "") + ")";
        }
        throw AnimatorControllerError(message);
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw AnimatorControllerError(path + ": no such animator controller");
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Checks only for a read error: an empty file passes here and goes to Parse as empty text.
    if (in.bad()) {
        throw AnimatorControllerError(path + ": cannot be read");
    }
    return Parse(text.str(), path);
}

// The result is also the index of the animator's own value for the parameter, so the order of
// _parameters matters. The first match wins.
int AnimatorController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Callers must test for -1 before using the result as an index into states().
int AnimatorController::FindState(int hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].hash == hash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace Quillon
