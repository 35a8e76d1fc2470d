// The manager itself and its objects: construction, the current manager, creating, placing and
// finding objects, and where routine faults go.

#include "platform/scene/SceneManager.h"

#include "platform/async/Log.h"
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {
namespace {

void DefaultRoutineFault(Behaviour& behaviour, std::exception_ptr error) {
    Log::Error("Routine of " + behaviour.typeName() + " on \"" + behaviour.sceneObject().path() +
               "\" failed: " + DescribeException(error));
}

} // namespace

// _assets is the first member, so the AssetDatabase receives a manager whose other members are not
// constructed yet; its constructor must not use them. Starting with the default handler means
// ReportRoutineFault has something to call from the beginning.
SceneManager::SceneManager(std::string assetRoot)
    : _assets(std::make_unique<AssetDatabase>(*this, std::move(assetRoot))),
      _routineFaultHandler(DefaultRoutineFault) {}

SceneManager::~SceneManager() {
    _shuttingDown = true;
    // Scenes go last to first. The loop relies on UnloadScene taking the scene out of _scenes.
    while (!_scenes.empty()) {
        UnloadScene(*_scenes.back());
    }
    _assets->Clear();
    // Objects made outside scenes (none should remain) and templates.
    std::vector<SceneObject*> rest;
    // Roots are gathered before any is freed, because FreeObject erases from _objects and would
    // invalidate this iteration. Children are left out: they go with their root.
    for (auto& [id, object] : _objects) {
        if (!object->transform().parent()) {
            rest.push_back(object.get());
        }
    }
    for (SceneObject* object : rest) {
        FreeObject(*object);
    }
}

// ---------------------------------------------------------------- objects

SceneObject& SceneManager::NewObject(std::string name, bool isTemplate) {
    // The object has no parent or scene yet; the caller must place it. Ids start at 1 and only
    // count up, so a queued id cannot come to mean a different object. The map holds pointers, so
    // the returned reference survives a rehash.
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& made = *object;
    made._instanceId = _nextInstanceId++;
    made._isTemplate = isTemplate;
    _objects[made._instanceId] = std::move(object);
    return made;
}

// A child takes over its parent's scene and template flag, so an object made under a template is
// not live. Only a parentless object needs an active scene.
SceneObject& SceneManager::CreateObject(std::string name, Transform* parent) {
    if (!parent && !_activeScene) {
        throw std::logic_error("CreateObject \"" + name + "\": no scene is loaded");
    }
    SceneObject& object = NewObject(std::move(name), false);
    if (parent) {
        object.transform().AttachTo(parent, parent->childCount());
        SetScene(object, parent->sceneObject()._scene);
        object._isTemplate = parent->sceneObject()._isTemplate;
    } else {
        AttachRoot(object, _activeScene);
    }
    return object;
}

// Sets the scene on the whole subtree, but leaves the root lists alone; AttachRoot and Unlink
// maintain those.
void SceneManager::SetScene(SceneObject& object, Scene* scene) {
    object._scene = scene;
    for (int i = 0; i < object.transform().childCount(); ++i) {
        SetScene(object.transform().GetChild(i)->sceneObject(), scene);
    }
}

void SceneManager::AttachRoot(SceneObject& object, Scene* scene, int index) {
    if (!scene) {
        SetScene(object, nullptr);
        return;
    }
    auto& roots = scene->_roots;
    // A negative or too large index appends. With three roots, 1 inserts before the second, while
    // 3 and -1 both put the object last.
    if (index < 0 || index > static_cast<int>(roots.size())) {
        roots.push_back(&object);
    } else {
        roots.insert(roots.begin() + index, &object);
    }
    SetScene(object, scene);
}

int SceneManager::RootIndexOf(const SceneObject& object) const {
    if (!object._scene) {
        return 0;
    }
    const auto& roots = object._scene->_roots;
    // An object that has a scene but is not one of its roots yields the number of roots.
    return static_cast<int>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

void SceneManager::SetRootIndex(SceneObject& object, int index) {
    if (!object._scene) {
        return;
    }
    auto& roots = object._scene->_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C, and
    // inserting at 2 gives B, C, A. The object must already be a root, because it is inserted
    // without a check.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object);
}

// An object waiting for its deferred destroy still counts as live, as only _destroyed is tested.
bool SceneManager::IsLive(const SceneObject& object) const {
    return !object._isTemplate && object._scene && !object._destroyed;
}

// Leaves object._scene as it was; Reparent reads it afterwards to keep the object in its scene.
void SceneManager::Unlink(SceneObject& object) {
    Transform& transform = object.transform();
    if (transform.parent()) {
        transform.DetachFromParent();
    } else if (object._scene) {
        auto& roots = object._scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
}

void SceneManager::Reparent(SceneObject& object, Transform* parent) {
    if (parent && parent->sceneObject()._isTemplate != object._isTemplate) {
        throw std::invalid_argument("SetParent: \"" + object.path() + "\" and \"" +
                                    parent->sceneObject().path() +
                                    "\" are not both templates or both scene objects");
    }
    // Taken before Unlink, because the new parent can change the answer. Comparing it with the
    // state afterwards limits activation and deactivation to real changes: an active object moved
    // under an inactive parent is deactivated, one moved between active parents sees neither.
    const bool wasActive = IsLive(object) && object.activeInHierarchy();
    Transform& transform = object.transform();
    Unlink(object);
    if (parent) {
        transform.AttachTo(parent, parent->childCount());
        SetScene(object, parent->sceneObject()._scene);
    } else if (!object._isTemplate) {
        // Without a parent the object becomes a root of the scene it was in, or of the active
        // scene if it had none. A template skips this and stays outside the root lists.
        AttachRoot(object, object._scene ? object._scene : _activeScene);
    }
    const bool nowActive = IsLive(object) && object.activeInHierarchy();
    if (!wasActive && nowActive) {
        ActivateTree(object);
    } else if (wasActive && !nowActive) {
        DeactivateTree(object);
    }
}

// Also finds templates and objects whose destroy is still pending.
SceneObject* SceneManager::FindObjectByInstanceId(int id) const {
    auto it = _objects.find(id);
    return it == _objects.end() || it->second->_destroyed ? nullptr : it->second.get();
}

// Templates kept outside scenes are not found, as only scene trees are searched. Each scene
// visited is first listed in full, so the cost grows with the number of objects.
SceneObject* SceneManager::FindObjectByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        for (SceneObject* object : scene->allSceneObjects()) {
            if (object->name() == name && !object->isDestroyed()) {
                return object;
            }
        }
    }
    return nullptr;
}

SceneManager::RoutineFaultHandler SceneManager::SetRoutineFaultHandler(RoutineFaultHandler handler) {
    RoutineFaultHandler previous = std::move(_routineFaultHandler);
    // An empty handler restores the default, so the stored one stays callable.
    _routineFaultHandler = handler ? std::move(handler) : RoutineFaultHandler(DefaultRoutineFault);
    return previous;
}

void SceneManager::ReportRoutineFault(Behaviour& behaviour, std::exception_ptr error) {
    try {
        _routineFaultHandler(behaviour, error);
    } catch (...) {
        // A failing handler must not take the loop down.
    }
}

} // namespace Quillon
