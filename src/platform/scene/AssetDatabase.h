#pragma once

#include "platform/reflect/ConfigAsset.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillon {

class SceneManager;
class SceneObject;

// Where the designer data lives and what has been loaded of it: scenes (<root>/scenes/<Name>.json),
// templates (<root>/templates/<Name>.json, loaded once), configuration assets
// (<root>/config/<Name>.json, loaded once and shared) and the build's scene list (<root>/build.json,
// {"scenes": ["Boot", ...]}, index 0 being the boot scene). Text registered with the Add* methods
// stands in for files (tests).
class AssetDatabase {
public:
    AssetDatabase(SceneManager& manager, std::string root);
    ~AssetDatabase();

    const std::string& root() const { return _root; }
    void root(std::string value);

    std::string ScenePath(const std::string& name) const;
    std::string TemplatePath(const std::string& name) const;
    std::string ConfigPath(const std::string& name) const;
    std::string buildListPath() const;

    void AddSceneText(const std::string& name, std::string json);
    void AddTemplateText(const std::string& name, std::string json);
    void AddConfigText(const std::string& name, std::string json);
    void buildScenes(std::vector<std::string> scenes);

    // The scene file's text; throws "<path>: no such scene" when absent.
    std::string ReadSceneText(const std::string& name) const;
    bool HasScene(const std::string& name) const;

    // The build's scene names (build.json, read once); throws on a malformed file.
    const std::vector<std::string>& buildScenes();
    // -1 when the scene is not in the build.
    int BuildIndexOf(const std::string& name);

    // The template's root object (not in any scene); loads it on first use; throws on errors.
    SceneObject& GetTemplate(const std::string& name);
    bool HasTemplate(const std::string& name) const;
    bool IsLoadingTemplate(const std::string& name) const;
    // The shared configuration asset; loads it on first use; throws on errors.
    std::shared_ptr<ConfigAsset> GetConfig(const std::string& name);
    bool HasConfig(const std::string& name) const;

    // Everything under the root (and registered text) this database can find, for validation.
    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;
    std::vector<std::string> configNames() const;

    // Drops loaded templates and configurations (objects already made keep theirs).
    void Clear();

private:
    std::optional<std::string> ReadText(const std::map<std::string, std::string>& texts,
                                        const std::string& name, const std::string& path) const;
    std::vector<std::string> Names(const std::map<std::string, std::string>& texts,
                                   const std::string& folder) const;

    SceneManager& _manager;
    std::string _root;
    std::map<std::string, std::string> _sceneTexts;
    std::map<std::string, std::string> _templateTexts;
    std::map<std::string, std::string> _configTexts;
    std::optional<std::vector<std::string>> _buildScenes;
    std::map<std::string, SceneObject*> _templates;
    std::map<std::string, std::shared_ptr<ConfigAsset>> _configs;
    std::vector<std::string> _loadingConfigs;
    int _loadingChain = 0; // templates and configurations loading inside one another
};

} // namespace Quillon
