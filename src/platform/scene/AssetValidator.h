#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Quillon {

class AssetDatabase;
class ConfigAsset;
class SceneObject;

// A check of designer data beyond what loading checks (a stage without spawn points, ...). It gets
// each root object of a scene or template as loaded, inert (no lifecycle ran), and appends errors
// of the form "<file>: object "<path>": <problem>".
using ValidationRule =
    std::function<void(const std::string& file, SceneObject& root, std::vector<std::string>& errors)>;

// A check of a whole scene: all its root objects at once, as loaded and inert, for rules that relate
// objects anywhere in the scene (a route and its checkpoints, ...). Errors as for ValidationRule.
using SceneValidationRule = std::function<void(const std::string& file, std::span<SceneObject* const> roots,
                                               std::vector<std::string>& errors)>;

// A check of a configuration asset as loaded, of the form "<file>: <problem>"; `assets` answers
// what else exists (scenes a configuration names, ...).
using ConfigValidationRule = std::function<void(const std::string& file, ConfigAsset& config,
                                                AssetDatabase& assets, std::vector<std::string>& errors)>;

// Rules registered here run in every ValidateAssets call, in the order added.
void AddValidationRule(std::string name, ValidationRule rule);
void RemoveValidationRule(const std::string& name);
// Scene rules run for scenes only, after the per-root rules of the same scene.
void AddSceneValidationRule(std::string name, SceneValidationRule rule);
void RemoveSceneValidationRule(const std::string& name);
void AddConfigValidationRule(std::string name, ConfigValidationRule rule);
void RemoveConfigValidationRule(const std::string& name);

// A check of a whole kind of asset file that is not a scene, template or configuration (animator
// controllers, ...). It gets the asset root and appends errors of the form "<file>: <problem>".
using AssetCheck = std::function<void(const std::string& assetRoot, std::vector<std::string>& errors)>;

// Checks registered here run in every ValidateAssets call, after the scenes, in the order added.
void AddAssetCheck(std::string name, AssetCheck check);
void RemoveAssetCheck(const std::string& name);

// Loads every scene, template and configuration asset under `assetRoot` (and build.json), without
// running any behaviour, and returns every error found; empty when all is well.
std::vector<std::string> ValidateAssets(const std::string& assetRoot);

} // namespace Quillon
