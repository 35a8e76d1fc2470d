/*
 * Keeps process-wide lists of named checks and runs them over the designer data of one asset root,
 * gathering problems as text instead of stopping at the first. ValidateAssets goes through
 * configurations, templates and scenes, running the matching rules on each one as it is loaded,
 * then runs the separate asset checks and compares the build list with the scenes. A failed load
 * or a throwing rule becomes one more error. The lists have no lock and are iterated in place, so
 * they must not change during a validation.
 */
#include "platform/scene/AssetValidator.h"

#include "platform/scene/AssetDatabase.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/SceneLoader.h"
#include "platform/scene/internal/SceneManagerAccess.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Quillon {
namespace {

// Built on first use, so a static initialiser in another source file can register a rule whatever
// order those initialisers run in. The other lists work the same way.
std::vector<std::pair<std::string, ValidationRule>>& Rules() {
    static std::vector<std::pair<std::string, ValidationRule>> rules;
    return rules;
}

std::vector<std::pair<std::string, SceneValidationRule>>& SceneRules() {
    static std::vector<std::pair<std::string, SceneValidationRule>> rules;
    return rules;
}

std::vector<std::pair<std::string, ConfigValidationRule>>& ConfigRules() {
    static std::vector<std::pair<std::string, ConfigValidationRule>> rules;
    return rules;
}

std::vector<std::pair<std::string, AssetCheck>>& Checks() {
    static std::vector<std::pair<std::string, AssetCheck>> checks;
    return checks;
}

// The same arguments go to each rule in turn as lvalue references, so a temporary cannot be
// passed.
template <class RuleList, class... Args>
void RunRules(const RuleList& rules, const std::string& file, std::vector<std::string>& errors,
              Args&... args) {
    for (const auto& [name, rule] : rules) {
        // Caught per rule, so one that throws does not keep the next from running. Errors it
        // appended before throwing stay.
        try {
            rule(file, args..., errors);
        } catch (const std::exception& e) {
            errors.push_back(file + ": validation rule \"" + name + "\" failed: " + e.what());
        }
    }
}

} // namespace

// Names need not be unique: two rules added under one name both run, and RemoveValidationRule
// takes out both.
void AddValidationRule(std::string name, ValidationRule rule) {
    Rules().emplace_back(std::move(name), std::move(rule));
}

void RemoveValidationRule(const std::string& name) {
    std::erase_if(Rules(), [&](const auto& rule) { return rule.first == name; });
}

void AddSceneValidationRule(std::string name, SceneValidationRule rule) {
    SceneRules().emplace_back(std::move(name), std::move(rule));
}

void RemoveSceneValidationRule(const std::string& name) {
    std::erase_if(SceneRules(), [&](const auto& rule) { return rule.first == name; });
}

void AddConfigValidationRule(std::string name, ConfigValidationRule rule) {
    ConfigRules().emplace_back(std::move(name), std::move(rule));
}

void RemoveConfigValidationRule(const std::string& name) {
    std::erase_if(ConfigRules(), [&](const auto& rule) { return rule.first == name; });
}

void AddAssetCheck(std::string name, AssetCheck check) {
    Checks().emplace_back(std::move(name), std::move(check));
}

void RemoveAssetCheck(const std::string& name) {
    std::erase_if(Checks(), [&](const auto& check) { return check.first == name; });
}

std::vector<std::string> ValidateAssets(const std::string& assetRoot) {
    std::vector<std::string> errors;
    // A manager of its own: nothing of the running game is touched.
    SceneManager manager(assetRoot);
    AssetDatabase& assets = manager.assets();
    try {
        // Called for its errors; a good list stays cached for the comparison at the end.
        assets.buildScenes();
    } catch (const std::exception& e) {
        errors.push_back(e.what());
    }
    for (const std::string& name : assets.configNames()) {
        try {
            std::shared_ptr<ConfigAsset> config = assets.GetConfig(name);
            RunRules(ConfigRules(), assets.ConfigPath(name), errors, *config, assets);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (const std::string& name : assets.templateNames()) {
        try {
            // GetTemplate is evaluated before RunRules is entered, so a failed load goes to the
            // catch below and no rule runs for that template.
            RunRules(Rules(), assets.TemplatePath(name), errors, assets.GetTemplate(name));
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (const std::string& name : assets.sceneNames()) {
        try {
            const std::string file = assets.ScenePath(name);
            std::vector<SceneObject*> roots =
                internal::BuildSceneObjects(manager, assets.ReadSceneText(name), file);
            for (SceneObject* root : roots) {
                RunRules(Rules(), file, errors, *root);
            }
            // Named because RunRules takes its arguments by reference. The span only views the
            // vector, so roots must stay unchanged while the scene rules run.
            std::span<SceneObject* const> allRoots(roots);
            RunRules(SceneRules(), file, errors, allRoots);
            // Comes last because both rule runs use these objects. It is the call
            // AssetDatabase::Clear makes for its templates.
            for (SceneObject* root : roots) {
                internal::SceneManagerAccess::ForgetTemplate(manager, *root);
            }
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (const auto& [name, check] : Checks()) {
        try {
            check(assetRoot, errors);
        } catch (const std::exception& e) {
            errors.push_back(assetRoot + ": asset check \"" + name + "\" failed: " + e.what());
        }
    }
    try {
        // A failed read left nothing cached, so this call throws again and the whole block is
        // skipped.
        if (assets.buildScenes().empty()) {
            errors.push_back(assets.buildListPath() +
                             ": field \"scenes\" is empty; its first scene is the boot scene");
        }
        for (const std::string& name : assets.buildScenes()) {
            // The comparison goes one way: a listed scene without a file is an error, a scene file
            // that is not listed is not.
            if (!assets.HasScene(name)) {
                errors.push_back(assets.buildListPath() + ": scene \"" + name + "\" has no file " +
                                 assets.ScenePath(name));
            }
        }
    } catch (const std::exception&) {
        // Already reported above.
    }
    // A template that failed once is reported once, even when several files refer to it.
    std::vector<std::string> unique;
    // A linear search keeps the order of first appearance, which sorting would lose: A, B, A
    // becomes A, B.
    for (const std::string& error : errors) {
        if (std::find(unique.begin(), unique.end(), error) == unique.end()) {
            unique.push_back(error);
        }
    }
    return unique;
}

} // namespace Quillon
