/*
 * Checks pickup bindings, pickup tuning and the pickup templates, and reports each problem as
 * text. Two rules are registered during static initialisation: one walks the bindings under a root
 * object, the other receives config assets and acts on the collectible one. The checking functions
 * only collect messages; the rules put the file, and for bindings the object path, in front of
 * them. An empty list means no problem was found.
 */
#include "game/Features/Collectibles/CollectibleValidation.h"

#include "game/Core/SceneBinding/BehaviourExtenders/AddResourceComponent.h"
#include "game/Core/SceneBinding/BoundExtenders.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "game/Features/Collectibles/CollectibleConfig.h"
#include "game/Features/Collectibles/PickupAnimationView.h"
#include "game/Features/Physics/GameLayers.h"
#include "platform/physics/Collider.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/AssetValidator.h"
#include "platform/scene/SceneObject.h"

#include <cmath>
#include <exception>
#include <sstream>

namespace Quillon {
namespace {

// Layers whose colliders never meet the helicopter's or the player's detector.
bool UnreachableLayer(int layer) {
    return layer == GameLayers::Enemy || layer == GameLayers::Route || layer == GameLayers::EnemyHit;
}

// Default stream formatting keeps messages short: -0.5 reads "-0.5", where std::to_string would
// give "-0.500000".
std::string Text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Adds at most one problem. The first trigger on a reachable layer ends the check; otherwise
// anyTrigger tells a pickup with no trigger at all from one whose triggers are all on unreachable
// layers.
void CheckTrigger(const SceneObjectEntity& binding, std::vector<std::string>& problems) {
    bool anyTrigger = false;
    for (Collider* collider : binding.sceneObject().GetComponentsInChildren<Collider>(true)) {
        if (!collider->isTrigger()) {
            continue;
        }
        anyTrigger = true;
        // The layer is read from the collider's own object, which may be a child on a different
        // layer than the pickup's root.
        if (!UnreachableLayer(collider->sceneObject().layer())) {
            return;
        }
    }
    problems.push_back(anyTrigger
                           ? "pickup's trigger colliders are all on layers the helicopter and the player "
                             "never meet (Enemy, Route, EnemyHit): it can never be collected"
                           : "pickup has no trigger collider: it can never be collected");
}

} // namespace

// A binding that does not name the AddCollectibleComponent processor is not a pickup and gives an
// empty list. The checks after that are independent, so one call can report a missing resource, a
// view problem and a trigger problem together.
std::vector<std::string> CollectibleBindingProblems(const SceneObjectEntity& binding) {
    std::vector<std::string> problems;
    if (!NamesProcessor(binding, "AddCollectibleComponent")) {
        return problems;
    }
    if (BoundExtender<AddResourceComponent>(binding) == nullptr) {
        problems.push_back(
            "pickup has no Resource: add an AddResourceComponent (collecting it adds nothing)");
    }
    const PickupAnimationView* view = BoundExtender<PickupAnimationView>(binding);
    if (view == nullptr) {
        problems.push_back("pickup has no PickupAnimationView (a collected pickup would stay in place)");
    } else if (!std::isfinite(view->duration) || view->duration < 0.0f) {
        // NaN and infinity arrive here through the finite test; NaN would slip past the below-zero
        // comparison alone.
        problems.push_back("PickupAnimationView: field \"duration\" is " + Text(view->duration) +
                           "; it must be a number of seconds, 0 or more");
    }
    CheckTrigger(binding, problems);
    return problems;
}

// A bad numLevelsForKeys does not stop the template checks, and each template adds at most one
// problem.
std::vector<std::string> CollectibleConfigProblems(const CollectibleConfig& config, AssetDatabase& assets) {
    std::vector<std::string> problems;
    if (config.numLevelsForKeys <= 0) {
        problems.push_back("field \"numLevelsForKeys\" is " + std::to_string(config.numLevelsForKeys) +
                           "; it must be above 0 (no level would offer key pickups)");
    }
    for (const PickupTemplate& pickup : kPickupTemplates) {
        // Tested before loading, so a missing template gets its own message while the catch below
        // can stay silent about one that exists but fails to load.
        if (!assets.HasTemplate(pickup.name)) {
            problems.push_back(std::string("the pickup template \"") + pickup.name + "\" does not exist");
            continue;
        }
        SceneObject* root = nullptr;
        try {
            root = &assets.GetTemplate(pickup.name);
        } catch (const std::exception&) {
            continue; // a template that does not load is reported with the templates
        }
        const auto* resource = root->GetComponent<AddResourceComponent>();
        // Stays null both without the component and when FindName has no name for the type, so
        // either case is reported like a wrong type.
        const char* kind = resource != nullptr ? FindName(resource->resource.resourceType) : nullptr;
        // The null test must come first, as a std::string cannot be built from a null pointer.
        // Building one makes this a comparison of text and not of addresses.
        if (kind == nullptr || std::string(kind) != pickup.resourceType) {
            problems.push_back(std::string("the pickup template \"") + pickup.name + "\" does not give a " +
                               pickup.resourceType + " on its own object (AddResourceComponent)");
        }
    }
    return problems;
}

namespace {
// The lambda is called on the spot, so both rules are added when this constant is initialised; the
// bool only gives that call something to initialise.
const bool collectibleValidationRegistered = [] {
    AddValidationRule("pickups have what their systems read", [](const std::string& file, SceneObject& root,
                                                                 std::vector<std::string>& errors) {
        ForEachBinding(root, [&](SceneObjectEntity& binding) {
            for (const std::string& problem : CollectibleBindingProblems(binding)) {
                errors.push_back(file + ": object \"" + binding.sceneObject().path() + "\": " + problem);
            }
        });
    });
    AddConfigValidationRule("pickup tuning and templates", [](const std::string& file, ConfigAsset& config,
                                                              AssetDatabase& assets,
                                                              std::vector<std::string>& errors) {
        // The cast gives null for a config of another type, which this rule passes over.
        if (const auto* collectibleConfig = dynamic_cast<const CollectibleConfig*>(&config)) {
            for (const std::string& problem : CollectibleConfigProblems(*collectibleConfig, assets)) {
                errors.push_back(file + ": " + problem);
            }
        }
    });
    return true;
}();
} // namespace

} // namespace Quillon
