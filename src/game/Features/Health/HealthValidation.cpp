/*
 * Finds unusable starting health in an object tree and feeds the findings to the asset validator.
 * A rule registered during static initialisation calls HealthProblems and puts the file name
 * before each problem.
 */
#include "game/Features/Health/HealthValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddHealthComponent.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <cmath>

namespace Quillon {

std::vector<std::string> HealthProblems(SceneObject& root) {
    std::vector<std::string> problems;
    for (AddHealthComponent* extender : root.GetComponentsInChildren<AddHealthComponent>(true)) {
        // The finite test is needed besides the comparison: NaN <= 0 is false and infinity is
        // above 0, so both would pass. 0 and -5 are reported, 0.5 is accepted.
        if (!std::isfinite(extender->health) || extender->health <= 0.0f) {
            problems.push_back("object \"" + extender->sceneObject().path() +
                               "\": component \"AddHealthComponent\": field \"health\" is " +
                               std::to_string(extender->health) + "; it must be a number above 0");
        }
    }
    return problems;
}

namespace {
// The bool exists so that its initialiser runs the registration.
const bool healthValidationRegistered = [] {
    AddValidationRule("starting health",
                      [](const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
                          for (const std::string& problem : HealthProblems(root)) {
                              errors.push_back(file + ": " + problem);
                          }
                      });
    return true;
}();
} // namespace

} // namespace Quillon
