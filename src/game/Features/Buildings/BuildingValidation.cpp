/*
 * Checks loaded scene objects for building setups that the gameplay systems could not work with. A
 * rule registered at program start calls BuildingProblems for a file's root, which visits the
 * SceneObjectEntity bindings below it and lets CheckBinding append a message per problem. Nothing
 * is changed or repaired, and checking goes on after a problem, so one run reports them together.
 */
#include "game/Features/Buildings/BuildingValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingDamageBoxComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddHealthComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorHideoutsComponent.h"
#include "game/Core/SceneBinding/BoundExtenders.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Buildings/GateBehaviour.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <sstream>

namespace Quillon {
namespace {

// Makes two independent checks: whether the object is a complete building or wrongly has a
// building's parts, and whether the hideouts it lists can fall. One object can therefore add
// several messages.
void CheckBinding(SceneObjectEntity& binding, std::vector<std::string>& problems) {
    std::vector<Behaviour*> behaviours;
    GatherBoundBehaviours(binding, behaviours);
    const std::string where = "object \"" + binding.sceneObject().path() + "\": ";
    auto* health = FirstOf<AddHealthComponent>(behaviours);
    auto* damageBox = FirstOf<AddBuildingDamageBoxComponent>(behaviours);

    // The processor name decides what counts as a building. Health and damage box are tested
    // separately, so an object lacking both gets two messages.
    if (NamesProcessor(binding, "AddBuildingComponent")) {
        // A health of 0 or less is the starting-health rule's to report, for every target.
        if (health == nullptr) {
            problems.push_back(where + "a building needs an AddHealthComponent (its Health)");
        }
        if (damageBox == nullptr) {
            problems.push_back(where +
                               "a building needs an AddBuildingDamageBoxComponent (its BuildingDamageBox)");
        } else if (!damageBox->boxCollider) {
            problems.push_back(
                where + "component \"AddBuildingDamageBoxComponent\": field \"boxCollider\" is not set");
        }
    } else {
        // The first match wins, so an object with several parts gets one message: a hideout that
        // also has a damage box is reported as "AddHideoutComponent". Null means that it has none
        // of these parts and is no concern of this check.
        const char* part = NamesProcessor(binding, "AddHideoutComponent") ? "AddHideoutComponent"
                           : NamesProcessor(binding, "AddDefensiveStructureComponent")
                               ? "AddDefensiveStructureComponent"
                           : damageBox != nullptr                          ? "AddBuildingDamageBoxComponent"
                           : FirstOf<GateBehaviour>(behaviours) != nullptr ? "GateBehaviour"
                                                                           : nullptr;
        if (part != nullptr) {
            problems.push_back(
                where + "has " + part +
                " but is not a building: \"componentProcessors\" lacks \"AddBuildingComponent\" "
                "(its Building flag and counts)");
        }
    }

    // Applies to buildings and other objects alike. A component whose parent is not set is passed
    // over here.
    if (auto* hideouts = FirstOf<AddSectorHideoutsComponent>(behaviours);
        hideouts != nullptr && hideouts->hideoutsParent) {
        Transform& parent = *hideouts->hideoutsParent;
        // Looks at direct children, not deeper descendants.
        for (int i = 0; i < parent.childCount(); ++i) {
            auto* child = parent.GetChild(i)->sceneObject().GetComponent<SceneObjectEntity>();
            // A child without a binding is ignored; one with a binding needs both processors, so
            // having just one of them is still a problem.
            if (child != nullptr && !(NamesProcessor(*child, "AddBuildingComponent") &&
                                      NamesProcessor(*child, "AddHideoutComponent"))) {
                problems.push_back(
                    where + "component \"AddSectorHideoutsComponent\": \"" + child->sceneObject().path() +
                    "\" is listed as a hideout but its \"componentProcessors\" lack "
                    "\"AddBuildingComponent\" or \"AddHideoutComponent\", so it can never fall");
            }
        }
    }
}

} // namespace

std::vector<std::string> BuildingProblems(SceneObject& root) {
    std::vector<std::string> problems;
    for (SceneObjectEntity* binding : root.GetComponentsInChildren<SceneObjectEntity>(true)) {
        CheckBinding(*binding, problems);
    }
    return problems;
}

namespace {
// The constant exists for its initialiser, which adds the rule during static initialisation, with
// no call from elsewhere.
const bool buildingValidationRegistered = [] {
    AddValidationRule("buildings have what their systems read",
                      [](const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
                          for (const std::string& problem : BuildingProblems(root)) {
                              errors.push_back(file + ": " + problem);
                          }
                      });
    return true;
}();
} // namespace

} // namespace Quillon
