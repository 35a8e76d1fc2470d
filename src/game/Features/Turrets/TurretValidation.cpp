/*
 * Reports turrets and turret tuning that the turret systems could not work with, as readable text
 * instead of a failure in play. Two functions collect the problems of one binding and of one
 * configuration and return them all, not just the first. Two rules registered during static
 * initialisation call them for scene objects and configuration assets and put the file name in
 * front of each problem.
 */
#include "game/Features/Turrets/TurretValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingEnemyCapacityComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddDetectionSphereComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddTurretCannonComponent.h"
#include "game/Core/SceneBinding/BoundExtenders.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Turrets/TurretConfig.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <sstream>

namespace Quillon {

std::vector<std::string> TurretBindingProblems(const SceneObjectEntity& binding) {
    std::vector<std::string> problems;
    // A binding that does not name the turret processor is no turret, so the empty list means
    // there is nothing to check.
    if (!NamesProcessor(binding, "AddTurretComponent")) {
        return problems;
    }
    // A missing extender and an extender whose field is unset get separate messages, since they
    // are mended in different places. The null test has to come first because the second test
    // reads through the pointer.
    const auto* sphere = BoundExtender<AddDetectionSphereComponent>(binding);
    if (sphere == nullptr) {
        problems.push_back("turret has no DetectionSphere: add an AddDetectionSphereComponent (the turret "
                           "systems skip a turret without one)");
    } else if (!sphere->sphereCollider) {
        problems.push_back(
            "turret has no DetectionSphere: AddDetectionSphereComponent: field \"sphereCollider\" "
            "is not set (the turret systems skip a turret without one)");
    }
    const auto* cannon = BoundExtender<AddTurretCannonComponent>(binding);
    if (cannon == nullptr) {
        problems.push_back(
            "turret has no cannon: add an AddTurretCannonComponent (it can neither aim nor fire)");
    } else if (!cannon->cannon) {
        problems.push_back(
            "turret has no cannon: AddTurretCannonComponent: field \"cannon\" is not set (it can "
            "neither aim nor fire)");
    }
    if (BoundExtender<AddBuildingEnemyCapacityComponent>(binding) == nullptr) {
        problems.push_back(
            "turret has no BuildingEnemyCapacity: add an AddBuildingEnemyCapacityComponent (it "
            "lures no enemy)");
    }
    if (!NamesProcessor(binding, "AddBuildingComponent")) {
        problems.push_back(
            "turret is not a building: field \"componentProcessors\" lacks \"AddBuildingComponent\" "
            "(enemies can neither be lured to it nor attack it)");
    }
    return problems;
}

namespace {
// Stream formatting keeps tiny values readable: -0.0000001 comes out as -1e-07, where
// std::to_string would print -0.000000.
std::string TurretTuningText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
} // namespace

std::vector<std::string> TurretConfigProblems(const TurretConfig& config) {
    std::vector<std::string> problems;
    // The negated comparison also catches NaN, which compares false with everything; a plain "<=
    // 0" would let it through.
    if (!(config.shootInterval > 0.0f)) {
        problems.push_back("field \"shootInterval\" is " + TurretTuningText(config.shootInterval) +
                           "; it must be above 0 (a turret would fire on every step)");
    }
    // Zero is allowed here, unlike for the interval; NaN is again caught by the negation.
    if (!(config.bulletRadius >= 0.0f)) {
        problems.push_back("field \"bulletRadius\" is " + TurretTuningText(config.bulletRadius) +
                           "; it must be 0 or more");
    }
    return problems;
}

namespace {
// The lambda runs once, when this constant is initialised, so the rules are registered without a
// call from elsewhere. The constant exists only to trigger that.
const bool turretValidationRegistered = [] {
    AddValidationRule("turrets have what their systems read", [](const std::string& file, SceneObject& root,
                                                                 std::vector<std::string>& errors) {
        ForEachBinding(root, [&](SceneObjectEntity& binding) {
            for (const std::string& problem : TurretBindingProblems(binding)) {
                errors.push_back(file + ": object \"" + binding.sceneObject().path() + "\": " + problem);
            }
        });
    });
    AddConfigValidationRule("turret tuning", [](const std::string& file, ConfigAsset& config, AssetDatabase&,
                                                std::vector<std::string>& errors) {
        // The rule is handed configurations of other types too; the cast gives null for those and
        // they are passed over.
        if (const auto* turretConfig = dynamic_cast<const TurretConfig*>(&config)) {
            for (const std::string& problem : TurretConfigProblems(*turretConfig)) {
                errors.push_back(file + ": " + problem);
            }
        }
    });
    return true;
}();
} // namespace

} // namespace Quillon
