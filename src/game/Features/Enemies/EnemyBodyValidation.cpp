/*
 * Checks enemy bodies and the enemy configuration for missing references, unusable numbers and
 * animator parameters that do not fit. The two public functions gather problems as text from the
 * small checks above them and return an empty list when nothing is wrong. At start-up the file
 * registers both with the asset validator, whose rules put the file name in front of each problem.
 */
#include "game/Features/Enemies/EnemyBodyValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddNavAgentComponent.h"
#include "game/Features/Enemies/EnemyBehaviour.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/Enemies/EnemyZombieAnimationBehaviour.h"
#include "game/Features/Enemies/UndergroundBehaviour.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <exception>

namespace Quillon {
namespace {

// Builds the opening shared by the body messages, ending in a colon and a space so that the caller
// just appends the problem, as in: object "Zombie": component "EnemyBehaviour": field "view" is
// not set.
std::string Where(const Behaviour& behaviour, const char* type) {
    return "object \"" + behaviour.sceneObject().path() + "\": component \"" + type + "\": ";
}

// A parameter is needed by name and by type, since a Bool called "Attack" cannot stand in for a
// trigger of that name.
struct NeededParameter {
    const char* name;
    AnimatorParameterType type;
};

// The animator a body behaviour drives must offer the parameters it sets; an animator without a
// controller, or a controller that does not load, is reported by the animator's own check.
void CheckAnimator(const Behaviour& behaviour, const char* type,
                   std::initializer_list<NeededParameter> needed, const std::string& assetRoot,
                   std::vector<std::string>& problems) {
    // The later checks depend on the earlier ones, so a missing animator or an empty controller
    // name ends the check with one message instead of one more for each parameter.
    Animator* animator = behaviour.sceneObject().GetComponentInChildren<Animator>(true);
    if (animator == nullptr) {
        problems.push_back(Where(behaviour, type) + "no Animator on its object or below");
        return;
    }
    if (animator->controllerName().empty()) {
        problems.push_back(Where(behaviour, type) + "the Animator on \"" + animator->sceneObject().path() +
                           "\" names no controller");
        return;
    }
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = AnimatorControllerLibrary::Get(assetRoot, animator->controllerName());
    } catch (const std::exception&) {
        // Returns without a message so that the same broken controller is not reported twice.
        return;
    }
    for (const NeededParameter& parameter : needed) {
        // The lookup goes by the hash of the name and gives a negative index when there is no
        // match, so the index must be tested before it is used on the parameter list.
        const int index = controller->FindParameter(Animator::StringToHash(parameter.name));
        if (index < 0) {
            problems.push_back(Where(behaviour, type) + "animator controller \"" + controller->name() +
                               "\" has no parameter \"" + parameter.name + "\"");
        } else if (controller->parameters()[index].type != parameter.type) {
            problems.push_back(Where(behaviour, type) + "animator controller \"" + controller->name() +
                               "\": parameter \"" + parameter.name + "\" is a " +
                               ToString(controller->parameters()[index].type) + ", expected a " +
                               ToString(parameter.type));
        }
    }
}

template <class T>
void CheckListEntries(const Behaviour& behaviour, const char* type, const char* field,
                      const std::vector<Ref<T>>& list, std::vector<std::string>& problems) {
    // Reports each unset entry with its position, so a gap in the third place of
    // disableObjectsUntilUp is named "disableObjectsUntilUp[2]". An empty list passes.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) {
            problems.push_back(Where(behaviour, type) + "field \"" + field + "[" + std::to_string(i) +
                               "]\" is not set");
        }
    }
}

void CheckEnemyBehaviour(const EnemyBehaviour& body, std::vector<std::string>& problems) {
    const char* type = "EnemyBehaviour";
    if (!body.view) {
        problems.push_back(Where(body, type) + "field \"view\" is not set");
    }
    if (!body.hitCollider) {
        problems.push_back(Where(body, type) + "field \"hitCollider\" is not set");
    }
    // The agent must be on the same object as the behaviour, because Awake looks for it there;
    // without one the radius changes are skipped.
    if (body.GetComponent<NavMeshAgent>() == nullptr) {
        problems.push_back(Where(body, type) + "the object has no NavMeshAgent");
    }
}

void CheckAnimation(const EnemyZombieAnimationBehaviour& animation, const std::string& assetRoot,
                    std::vector<std::string>& problems) {
    const char* type = "EnemyZombieAnimationBehaviour";
    if (!animation.view) {
        problems.push_back(Where(animation, type) + "field \"view\" is not set");
    }
    // These names and types must stay in step with the parameters the animation behaviour sets; a
    // change there needs the same change here.
    CheckAnimator(animation, type,
                  {{"Run 1", AnimatorParameterType::Trigger},
                   {"Run 2", AnimatorParameterType::Trigger},
                   {"Attack", AnimatorParameterType::Trigger}},
                  assetRoot, problems);
}

void CheckUnderground(const UndergroundBehaviour& underground, const std::string& assetRoot,
                      std::vector<std::string>& problems) {
    const char* type = "UndergroundBehaviour";
    // The finite test is needed as well as the comparison, because NaN < 0 is false and NaN would
    // otherwise pass. A value of 0 is accepted, while -0.5 and infinity are reported.
    if (!std::isfinite(underground.timeToRise) || underground.timeToRise < 0.0f) {
        problems.push_back(Where(underground, type) + "field \"timeToRise\" is " +
                           std::to_string(underground.timeToRise) +
                           "; it must be a number of seconds, 0 or more");
    }
    CheckListEntries(underground, type, "disableCollidersUntilUp", underground.disableCollidersUntilUp,
                     problems);
    CheckListEntries(underground, type, "disableObjectsUntilUp", underground.disableObjectsUntilUp, problems);
    CheckAnimator(underground, type,
                  {{"Underground", AnimatorParameterType::Bool}, {"Rise", AnimatorParameterType::Trigger}},
                  assetRoot, problems);
}

} // namespace

// Runs one pass per component type and never stops at the first problem, so a single run lists
// them all, grouped by type rather than by object. A root without any of these components gives an
// empty list.
std::vector<std::string> EnemyBodyProblems(SceneObject& root, const std::string& assetRoot) {
    std::vector<std::string> problems;
    for (EnemyBehaviour* body : root.GetComponentsInChildren<EnemyBehaviour>(true)) {
        CheckEnemyBehaviour(*body, problems);
    }
    for (EnemyZombieAnimationBehaviour* animation :
         root.GetComponentsInChildren<EnemyZombieAnimationBehaviour>(true)) {
        CheckAnimation(*animation, assetRoot, problems);
    }
    for (UndergroundBehaviour* underground : root.GetComponentsInChildren<UndergroundBehaviour>(true)) {
        CheckUnderground(*underground, assetRoot, problems);
    }
    for (AddNavAgentComponent* extender : root.GetComponentsInChildren<AddNavAgentComponent>(true)) {
        // As with EnemyBehaviour, the agent is looked for on the component's own object, not on
        // its children.
        if (extender->GetComponent<NavMeshAgent>() == nullptr) {
            problems.push_back(Where(*extender, "AddNavAgentComponent") + "the object has no NavMeshAgent");
        }
    }
    return problems;
}

// Reports an empty template name and a bad duration independently, so both can appear for one
// configuration. The other fields are not checked here.
std::vector<std::string> EnemyCorpseConfigProblems(const EnemyConfig& config) {
    std::vector<std::string> problems;
    // A template that does not exist stops the configuration from loading, and is reported there.
    if (config.enemyCorpseTemplate.empty()) {
        problems.push_back("field \"enemyCorpseTemplate\" is not set");
    }
    // Same range as timeToRise: 0 is allowed, while negative numbers, NaN and infinity are not.
    if (!std::isfinite(config.corpseDuration) || config.corpseDuration < 0.0f) {
        problems.push_back("field \"corpseDuration\" is " + std::to_string(config.corpseDuration) +
                           "; it must be a number of seconds, 0 or more");
    }
    return problems;
}

namespace {
// The value itself carries nothing. Initialising this constant runs the lambda, which registers
// both rules without any other code having to call it.
const bool enemyBodyValidationRegistered = [] {
    AddValidationRule(
        "enemy bodies", [](const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
            // Controllers are read from the asset root of the manager that owns the checked
            // object, so they come from the same asset tree.
            for (const std::string& problem : EnemyBodyProblems(root, root.manager().assets().root())) {
                errors.push_back(file + ": " + problem);
            }
        });
    AddConfigValidationRule("enemy corpses", [](const std::string& file, ConfigAsset& config,
                                                AssetDatabase& assets, std::vector<std::string>& errors) {
        // The rule is handed configurations as the base type; the cast gives null for any other
        // kind, which then passes without a message.
        if (const auto* enemyConfig = dynamic_cast<const EnemyConfig*>(&config)) {
            for (const std::string& problem : EnemyCorpseConfigProblems(*enemyConfig)) {
                errors.push_back(file + ": " + problem);
            }
        }
    });
    return true;
}();
} // namespace

} // namespace Quillon
