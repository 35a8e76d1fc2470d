#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

class SceneObject;
class SceneManager;

// A loaded scene: its name, where it came from and its root objects in order.
class Scene {
public:
    Scene(SceneManager& manager, std::string name, std::string file, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    // The file it was loaded from, or the label given for a scene loaded from a string.
    const std::string& file() const { return _file; }
    // Its position in assets/build.json, or -1.
    int buildIndex() const { return _buildIndex; }
    bool isLoaded() const { return _loaded; }

    std::size_t rootCount() const { return _roots.size(); }
    const std::vector<SceneObject*>& GetRootSceneObjects() const { return _roots; }
    // Every object of the scene, depth first in child order (inactive ones too).
    std::vector<SceneObject*> allSceneObjects() const;
    // An object by "Root/Child" path of names; null when absent.
    SceneObject* Find(std::string_view path) const;

private:
    friend class SceneManager;

    SceneManager* _manager;
    std::string _name;
    std::string _file;
    int _buildIndex;
    bool _loaded = true;
    std::vector<SceneObject*> _roots;
};

} // namespace Quillon
