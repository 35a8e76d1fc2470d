/*
 * Finds designer data by name, first among the registered texts and then in JSON files under the
 * root, and keeps what it has loaded. Scenes, templates and configuration assets are read through
 * ReadText; GetTemplate and GetConfig pass the text on to the scene loader, which can come back
 * here for the assets it refers to, so both record what is in progress. The build list is read and
 * cached on its own: Clear drops loaded assets but leaves that list and the registered texts in
 * place.
 */
#include "platform/scene/AssetDatabase.h"

#include "platform/reflect/internal/JsonIO.h"
#include "platform/scene/SceneLoadError.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/internal/SceneLoader.h"
#include "platform/scene/internal/SceneManagerAccess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Quillon {
namespace {

std::optional<std::string> ReadFile(const std::string& path) {
    // Binary mode hands over the bytes unchanged, with no line-ending translation on Windows.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A template or configuration asset loads the ones it refers to while it loads, one stack frame
// chain per file; designer data never chains this deep.
constexpr int kMaxLoadingChain = 64;

// Counts one asset load for as long as it is in scope, so the count falls again on a return and on
// an exception alike.
class ChainLink {
public:
    ChainLink(int& chain, const std::string& path) : _chain(chain) {
        // The check comes before the increment because a constructor that throws gets no
        // destructor call. With 64 loads already nested, the 65th is refused and the count stays
        // at 64.
        if (_chain == kMaxLoadingChain) {
            throw SceneLoadError(path + ": more than " + std::to_string(kMaxLoadingChain) +
                                 " templates and configuration assets refer on to one another");
        }
        ++_chain;
    }
    ~ChainLink() { --_chain; }
    ChainLink(const ChainLink&) = delete;
    ChainLink& operator=(const ChainLink&) = delete;

private:
    int& _chain;
};

} // namespace

AssetDatabase::AssetDatabase(SceneManager& manager, std::string root)
    : _manager(manager), _root(std::move(root)) {}

AssetDatabase::~AssetDatabase() = default;

// Loaded assets and the build list belong to the old root, so both go, even a list set by hand.
// Registered texts stay and serve the new root too.
void AssetDatabase::root(std::string value) {
    Clear();
    _buildScenes.reset();
    _root = std::move(value);
}

std::string AssetDatabase::ScenePath(const std::string& name) const {
    return _root + "/scenes/" + name + ".json";
}

std::string AssetDatabase::TemplatePath(const std::string& name) const {
    return _root + "/templates/" + name + ".json";
}

std::string AssetDatabase::ConfigPath(const std::string& name) const {
    return _root + "/config/" + name + ".json";
}

std::string AssetDatabase::buildListPath() const {
    return _root + "/build.json";
}

void AssetDatabase::AddSceneText(const std::string& name, std::string json) {
    _sceneTexts[name] = std::move(json);
}

// Replacing a text does not touch a template already loaded under that name: GetTemplate returns
// the loaded one until Clear. The same holds for configuration assets.
void AssetDatabase::AddTemplateText(const std::string& name, std::string json) {
    _templateTexts[name] = std::move(json);
}

void AssetDatabase::AddConfigText(const std::string& name, std::string json) {
    _configTexts[name] = std::move(json);
}

void AssetDatabase::buildScenes(std::vector<std::string> scenes) {
    _buildScenes = std::move(scenes);
}

// An empty result stands for a refused name as well as a missing file. The name check also covers
// registered texts: one added as "a/b" is never found.
std::optional<std::string> AssetDatabase::ReadText(const std::map<std::string, std::string>& texts,
                                                   const std::string& name, const std::string& path) const {
    // Names come from designer data; keep them to plain file names inside the asset root.
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
        name.find("..") != std::string::npos) {
        return std::nullopt;
    }
    if (auto it = texts.find(name); it != texts.end()) {
        return it->second;
    }
    return ReadFile(path);
}

std::string AssetDatabase::ReadSceneText(const std::string& name) const {
    if (auto text = ReadText(_sceneTexts, name, ScenePath(name))) {
        return *text;
    }
    throw SceneLoadError(ScenePath(name) + ": no such scene \"" + name + "\"");
}

// True means only that the text can be read. It is not parsed, so loading the scene may still
// throw.
bool AssetDatabase::HasScene(const std::string& name) const {
    return ReadText(_sceneTexts, name, ScenePath(name)).has_value();
}

// The cache is filled only after the whole file has passed, so a malformed file throws again on
// the next call. The returned reference points into the cache and must not be kept across a change
// of root.
const std::vector<std::string>& AssetDatabase::buildScenes() {
    if (_buildScenes) {
        return *_buildScenes;
    }
    const std::string path = buildListPath();
    auto text = ReadFile(path);
    if (!text) {
        throw SceneLoadError(path + ": no build list");
    }
    nlohmann::json json = internal::ParseJson(*text, path);
    if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array()) {
        throw SceneLoadError(path + ": expected {\"scenes\": [\"<Name>\", ...]}, got " +
                             internal::DescribeJson(json));
    }
    std::vector<std::string> scenes;
    for (const auto& entry : json["scenes"]) {
        if (!entry.is_string()) {
            // One name is pushed for each entry passed, so the size is the index of the current
            // entry: a number after two good names is reported as scenes[2].
            throw SceneLoadError(path + ": field \"scenes[" + std::to_string(scenes.size()) +
                                 "]\": expected a string, got " + internal::DescribeJson(entry));
        }
        scenes.push_back(entry.get<std::string>());
    }
    for (const auto& [key, value] : json.items()) {
        if (key != "scenes") {
            throw SceneLoadError(path + ": unknown key \"" + key + "\"");
        }
    }
    _buildScenes = std::move(scenes);
    return *_buildScenes;
}

// A missing build.json gives -1, while a malformed one still throws from buildScenes. With "Boot"
// and "Menu" listed, "Menu" gives 1; a name listed twice gives its first position.
int AssetDatabase::BuildIndexOf(const std::string& name) {
    if (!_buildScenes && !ReadFile(buildListPath())) {
        return -1;
    }
    const auto& scenes = buildScenes();
    auto it = std::find(scenes.begin(), scenes.end(), name);
    return it == scenes.end() ? -1 : static_cast<int>(it - scenes.begin());
}

bool AssetDatabase::HasTemplate(const std::string& name) const {
    return _templates.count(name) || ReadText(_templateTexts, name, TemplatePath(name)).has_value();
}

// A null pointer under the name is the mark GetTemplate leaves while it builds; no entry at all
// means the template is not loaded.
bool AssetDatabase::IsLoadingTemplate(const std::string& name) const {
    auto it = _templates.find(name);
    return it != _templates.end() && !it->second;
}

SceneObject& AssetDatabase::GetTemplate(const std::string& name) {
    if (auto it = _templates.find(name); it != _templates.end()) {
        if (!it->second) {
            // A template that refers to itself: the reference is fine, the copy happens later.
            throw SceneLoadError(TemplatePath(name) + ": the template is still loading");
        }
        return *it->second;
    }
    auto text = ReadText(_templateTexts, name, TemplatePath(name));
    if (!text) {
        throw SceneLoadError(TemplatePath(name) + ": no such template \"" + name + "\"");
    }
    // Taken before the null entry goes in, so a refusal by the chain limit leaves no mark of a
    // load in progress.
    ChainLink link(_loadingChain, TemplatePath(name));
    _templates[name] = nullptr;
    try {
        SceneObject& root = internal::BuildTemplate(_manager, *text, TemplatePath(name));
        _templates[name] = &root;
        return root;
    } catch (...) {
        // If the null entry stayed, later requests would report the template as still loading
        // instead of trying again.
        _templates.erase(name);
        throw;
    }
}

bool AssetDatabase::HasConfig(const std::string& name) const {
    return _configs.count(name) || ReadText(_configTexts, name, ConfigPath(name)).has_value();
}

std::shared_ptr<ConfigAsset> AssetDatabase::GetConfig(const std::string& name) {
    if (auto it = _configs.find(name); it != _configs.end()) {
        return it->second;
    }
    // Names in progress are kept apart from _configs, which holds finished assets only. When A
    // refers to B and B to A, the second request for A finds it in this list and stops the loop.
    if (std::find(_loadingConfigs.begin(), _loadingConfigs.end(), name) != _loadingConfigs.end()) {
        throw SceneLoadError(ConfigPath(name) + ": the configuration asset refers back to itself");
    }
    auto text = ReadText(_configTexts, name, ConfigPath(name));
    if (!text) {
        throw SceneLoadError(ConfigPath(name) + ": no such configuration asset \"" + name + "\"");
    }
    ChainLink link(_loadingChain, ConfigPath(name));
    _loadingConfigs.push_back(name);
    try {
        std::shared_ptr<ConfigAsset> asset = internal::BuildConfig(_manager, *text, ConfigPath(name), name);
        _loadingConfigs.pop_back();
        _configs[name] = asset;
        return asset;
    } catch (...) {
        _loadingConfigs.pop_back();
        throw;
    }
}

std::vector<std::string> AssetDatabase::Names(const std::map<std::string, std::string>& texts,
                                              const std::string& folder) const {
    std::vector<std::string> names;
    for (const auto& [name, text] : texts) {
        names.push_back(name);
    }
    // With the error code, a missing folder does not throw here: a database that has only
    // registered texts simply lists those.
    std::error_code error;
    const std::filesystem::path directory = std::filesystem::path(_root) / folder;
    if (std::filesystem::is_directory(directory, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                names.push_back(entry.path().stem().string());
            }
        }
    }
    // unique removes only equal neighbours, so the sort has to come first. A name with both a text
    // and a file is then listed once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> AssetDatabase::sceneNames() const {
    return Names(_sceneTexts, "scenes");
}

std::vector<std::string> AssetDatabase::templateNames() const {
    return Names(_templateTexts, "templates");
}

std::vector<std::string> AssetDatabase::configNames() const {
    return Names(_configTexts, "config");
}

// The map holds plain pointers, so the manager is told about each template before its pointer is
// dropped. A null entry is a template still loading, with no object to forget.
void AssetDatabase::Clear() {
    for (auto& [name, root] : _templates) {
        if (root) {
            internal::SceneManagerAccess::ForgetTemplate(_manager, *root);
        }
    }
    _templates.clear();
    _configs.clear();
}

} // namespace Quillon
