#include "platform/scene/AssetValidator.h"

#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/SceneLoader.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Quillon {
namespace {

std::vector<std::pair<std::string, ValidationRule>>& Rules() {
    static std::vector<std::pair<std::string, ValidationRule>> rules;
    return rules;
}

std::vector<std::pair<std::string, AssetCheck>>& Checks() {
    static std::vector<std::pair<std::string, AssetCheck>> checks;
    return checks;
}

void RunRules(const std::string& file, SceneObject& root, std::vector<std::string>& errors) {
    for (const auto& [name, rule] : Rules()) {
        try {
            rule(file, root, errors);
        } catch (const std::exception& e) {
            errors.push_back(file + ": validation rule \"" + name + "\" failed: " + e.what());
        }
    }
}

} // namespace

void AddValidationRule(std::string name, ValidationRule rule) {
    Rules().emplace_back(std::move(name), std::move(rule));
}

void RemoveValidationRule(const std::string& name) {
    std::erase_if(Rules(), [&](const auto& rule) { return rule.first == name; });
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
        assets.BuildScenes();
    } catch (const std::exception& e) {
        errors.push_back(e.what());
    }
    for (const std::string& name : assets.ConfigNames()) {
        try {
            assets.GetConfig(name);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (const std::string& name : assets.TemplateNames()) {
        try {
            RunRules(assets.TemplatePath(name), assets.GetTemplate(name), errors);
        } catch (const std::exception& e) {
            errors.push_back(e.what());
        }
    }
    for (const std::string& name : assets.SceneNames()) {
        try {
            const std::string file = assets.ScenePath(name);
            std::vector<SceneObject*> roots =
                detail::BuildSceneObjects(manager, assets.ReadSceneText(name), file);
            for (SceneObject* root : roots) {
                RunRules(file, *root, errors);
            }
            for (SceneObject* root : roots) {
                manager.ForgetTemplate(*root);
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
        for (const std::string& name : assets.BuildScenes()) {
            if (!assets.HasScene(name)) {
                errors.push_back(assets.BuildListPath() + ": scene \"" + name + "\" has no file " +
                                 assets.ScenePath(name));
            }
        }
    } catch (const std::exception&) {
        // Already reported above.
    }
    // A template that failed once is reported once, even when several files refer to it.
    std::vector<std::string> unique;
    for (const std::string& error : errors) {
        if (std::find(unique.begin(), unique.end(), error) == unique.end()) {
            unique.push_back(error);
        }
    }
    return unique;
}

} // namespace Quillon
