/*
 * Answers queries about a scene's hierarchy by walking its list of roots, which SceneManager
 * maintains. Listing recurses through child transforms and puts an object before its children;
 * path lookup matches the first segment against root names and leaves the rest to Transform::Find.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/SceneObject.h"

namespace Quillon {

Scene::Scene(SceneManager& manager, std::string name, std::string file, int buildIndex)
    : _manager(&manager), _name(std::move(name)), _file(std::move(file)), _buildIndex(buildIndex) {}

namespace {
void Collect(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (int i = 0; i < object.transform().childCount(); ++i) {
        Collect(object.transform().GetChild(i)->sceneObject(), out);
    }
}
} // namespace

std::vector<SceneObject*> Scene::allSceneObjects() const {
    std::vector<SceneObject*> out;
    for (SceneObject* root : _roots) {
        Collect(*root, out);
    }
    return out;
}

SceneObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (SceneObject* root : _roots) {
        if (root->name() != rootName) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return root;
        }
        // A miss below this root does not end the search, since a later root may have the same
        // name.
        if (Transform* found = root->transform().Find(path.substr(slash + 1))) {
            return &found->sceneObject();
        }
    }
    return nullptr;
}

} // namespace Quillon
