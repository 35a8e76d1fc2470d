#include "game/Features/Buildings/BuildingValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddBuildingDamageBoxComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddHealthComponent.h"
#include "game/Core/SceneBinding/BehaviourExtenders/AddSectorHideoutsComponent.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Buildings/GateBehaviour.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <sstream>

namespace Quillon {
namespace {

// The behaviours a binding gathers: its own object's and its children's, down to the next binding.
void GatherBoundBehaviours(Transform& t, const Transform& bound, std::vector<Behaviour*>& out) {
    SceneObject& object = t.sceneObject();
    if (&t != &bound && object.GetComponent<SceneObjectEntity>() != nullptr) {
        return;
    }
    for (std::size_t i = 0; i < object.componentCount(); ++i) {
        out.push_back(&object.GetComponentAt(i));
    }
    for (int i = 0; i < t.childCount(); ++i) {
        GatherBoundBehaviours(*t.GetChild(i), bound, out);
    }
}

template <class T>
T* FindBehaviour(const std::vector<Behaviour*>& behaviours) {
    for (Behaviour* behaviour : behaviours) {
        if (auto* found = dynamic_cast<T*>(behaviour)) {
            return found;
        }
    }
    return nullptr;
}

bool ListsProcessor(const SceneObjectEntity& binding, const char* processor) {
    const auto& names = binding.componentProcessors;
    return std::find(names.begin(), names.end(), processor) != names.end();
}

void CheckBinding(SceneObjectEntity& binding, std::vector<std::string>& problems) {
    std::vector<Behaviour*> behaviours;
    GatherBoundBehaviours(binding.transform(), binding.transform(), behaviours);
    const std::string where = "object \"" + binding.sceneObject().path() + "\": ";
    auto* health = FindBehaviour<AddHealthComponent>(behaviours);
    auto* damageBox = FindBehaviour<AddBuildingDamageBoxComponent>(behaviours);

    if (ListsProcessor(binding, "AddBuildingComponent")) {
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
        const char* part = ListsProcessor(binding, "AddHideoutComponent") ? "AddHideoutComponent"
                           : ListsProcessor(binding, "AddDefensiveStructureComponent")
                               ? "AddDefensiveStructureComponent"
                           : damageBox != nullptr ? "AddBuildingDamageBoxComponent"
                           : FindBehaviour<GateBehaviour>(behaviours) != nullptr ? "GateBehaviour"
                                                                                 : nullptr;
        if (part != nullptr) {
            problems.push_back(
                where + "has " + part +
                " but is not a building: \"componentProcessors\" lacks \"AddBuildingComponent\" "
                "(its Building flag and counts)");
        }
    }

    if (auto* hideouts = FindBehaviour<AddSectorHideoutsComponent>(behaviours);
        hideouts != nullptr && hideouts->hideoutsParent) {
        Transform& parent = *hideouts->hideoutsParent;
        for (int i = 0; i < parent.childCount(); ++i) {
            auto* child = parent.GetChild(i)->sceneObject().GetComponent<SceneObjectEntity>();
            if (child != nullptr && !(ListsProcessor(*child, "AddBuildingComponent") &&
                                      ListsProcessor(*child, "AddHideoutComponent"))) {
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
