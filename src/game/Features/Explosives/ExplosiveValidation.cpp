/*
 * Builds the list of missing pieces for one binding and registers a rule that runs it over every
 * binding under a validated root. The checks mirror what ExplodeSystem and DegradeSystem test at
 * run time, where a missing component is skipped silently; here it becomes a message with its
 * consequence.
 */
#include "game/Features/Explosives/ExplosiveValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingIdComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddExplosiveForceComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddExplosiveRadiusComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddHealthComponent.h"
#include "game/Core/SceneBinding/BoundExtenders.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

std::vector<std::string> ExplosiveBindingProblems(const SceneObjectEntity& binding) {
    std::vector<std::string> problems;
    if (NamesProcessor(binding, "AddExplosiveComponent")) {
        // ExplodeSystem passes over a dead explosive that has no radius, so no blast happens.
        if (BoundExtender<AddExplosiveRadiusComponent>(binding) == nullptr) {
            problems.push_back(
                "explosive has no ExplosiveRadius: add an AddExplosiveRadiusComponent (it never "
                "bursts)");
        }
        // A missing force counts as 0 in Explode, while shootables in range are still sent damage.
        if (BoundExtender<AddExplosiveForceComponent>(binding) == nullptr) {
            problems.push_back(
                "explosive has no ExplosiveForce: add an AddExplosiveForceComponent (its blast "
                "throws nothing)");
        }
        if (BoundExtender<AddHealthComponent>(binding) == nullptr) {
            problems.push_back(
                "explosive has no Health: add an AddHealthComponent (damage never sets it off)");
        }
        if (!NamesProcessor(binding, "AddShootableComponent")) {
            problems.push_back("explosive is not shootable: field \"componentProcessors\" lacks "
                               "\"AddShootableComponent\" (nothing can set it off)");
        }
    }
    // Tested apart from the explosive checks, so one binding can report both kinds.
    // AllBuildingsDead is false without a BuildingId, whereas an empty list would pass.
    if (NamesProcessor(binding, "AddDegradableComponent") &&
        BoundExtender<AddBuildingIdComponent>(binding) == nullptr) {
        problems.push_back("degradable prop has no BuildingId: add an AddBuildingIdComponent listing the "
                           "buildings it goes with (it never degrades)");
    }
    return problems;
}

namespace {
// The lambda runs during static initialisation and registers the rule as a side effect; the bool
// only gives it something to initialise.
const bool explosiveValidationRegistered = [] {
    AddValidationRule("explosives and degradable props have what their systems read",
                      [](const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
                          ForEachBinding(root, [&](SceneObjectEntity& binding) {
                              for (const std::string& problem : ExplosiveBindingProblems(binding)) {
                                  errors.push_back(file + ": object \"" + binding.sceneObject().path() +
                                                   "\": " + problem);
                              }
                          });
                      });
    return true;
}();
} // namespace

} // namespace Quillon
