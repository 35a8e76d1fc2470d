#include "platform/scene/SceneManager.h"

#include "platform/async/Awaitables.h"
#include "platform/async/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneLoadError.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/internal/SceneLoader.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {
namespace {

SceneManager* gCurrent = nullptr;

bool RunsBefore(const Behaviour* a, const Behaviour* b);

} // namespace

// Access to Behaviour's and SceneObject's lifecycle state.
class SceneLifecycle {
public:
    static bool Awoken(const Behaviour& b) { return b._awoken; }
    static bool Started(const Behaviour& b) { return b._started; }
    static bool Destroyed(const Behaviour& b) { return b._destroyed; }
    static int Order(const Behaviour& b) { return b._executionOrder; }
    static std::int64_t Sequence(const Behaviour& b) { return b._sequence; }
};

namespace {

bool RunsBefore(const Behaviour* a, const Behaviour* b) {
    const int orderA = SceneLifecycle::Order(*a);
    const int orderB = SceneLifecycle::Order(*b);
    return orderA != orderB ? orderA < orderB : SceneLifecycle::Sequence(*a) < SceneLifecycle::Sequence(*b);
}

void DefaultRoutineFault(Behaviour& behaviour, std::exception_ptr error) {
    Log::Error("Routine of " + behaviour.typeName() + " on \"" + behaviour.sceneObject().path() +
               "\" failed: " + DescribeException(error));
}

} // namespace

SceneManager::SceneManager(std::string assetRoot)
    : _assets(std::make_unique<AssetDatabase>(*this, std::move(assetRoot))),
      _routineFaultHandler(DefaultRoutineFault), _previous(gCurrent) {
    gCurrent = this;
}

SceneManager::~SceneManager() {
    _shuttingDown = true;
    while (!_scenes.empty()) {
        UnloadScene(*_scenes.back());
    }
    _assets->Clear();
    // Objects made outside scenes (none should remain) and templates.
    std::vector<SceneObject*> rest;
    for (auto& [id, object] : _objects) {
        if (!object->transform().parent()) {
            rest.push_back(object.get());
        }
    }
    for (SceneObject* object : rest) {
        FreeObject(*object);
    }
    if (gCurrent == this) {
        gCurrent = _previous;
    }
}

SceneManager* SceneManager::Current() {
    return gCurrent;
}

SceneManager& SceneManager::Require() {
    if (!gCurrent) {
        throw std::logic_error("no SceneManager is running");
    }
    return *gCurrent;
}

// ---------------------------------------------------------------- objects

SceneObject& SceneManager::NewObject(std::string name, bool isTemplate) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& made = *object;
    made._instanceId = _nextInstanceId++;
    made._isTemplate = isTemplate;
    _objects[made._instanceId] = std::move(object);
    return made;
}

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
    return static_cast<int>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
}

void SceneManager::SetRootIndex(SceneObject& object, int index) {
    if (!object._scene) {
        return;
    }
    auto& roots = object._scene->_roots;
    roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &object);
}

bool SceneManager::IsLive(const SceneObject& object) const {
    return !object._isTemplate && object._scene && !object._destroyed;
}

void SceneManager::Reparent(SceneObject& object, Transform* parent) {
    if (parent && parent->sceneObject()._isTemplate != object._isTemplate) {
        throw std::invalid_argument("SetParent: \"" + object.path() + "\" and \"" +
                                    parent->sceneObject().path() +
                                    "\" are not both templates or both scene objects");
    }
    const bool wasActive = IsLive(object) && object.activeInHierarchy();
    Transform& transform = object.transform();
    if (transform.parent()) {
        transform.DetachFromParent();
    } else if (object._scene) {
        auto& roots = object._scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    if (parent) {
        transform.AttachTo(parent, parent->childCount());
        SetScene(object, parent->sceneObject()._scene);
    } else if (!object._isTemplate) {
        AttachRoot(object, object._scene ? object._scene : _activeScene);
    }
    const bool nowActive = IsLive(object) && object.activeInHierarchy();
    if (!wasActive && nowActive) {
        ActivateTree(object);
    } else if (wasActive && !nowActive) {
        DeactivateTree(object);
    }
}

SceneObject* SceneManager::FindObjectByInstanceId(int id) const {
    auto it = _objects.find(id);
    return it == _objects.end() || it->second->_destroyed ? nullptr : it->second.get();
}

SceneObject* SceneManager::FindObjectByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        for (SceneObject* object : scene->GetAllSceneObjects()) {
            if (object->name() == name && !object->isDestroyed()) {
                return object;
            }
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void SceneManager::Invoke(Behaviour& behaviour, const char* what, void (Behaviour::*method)()) {
    try {
        (behaviour.*method)();
    } catch (...) {
        Log::Error(std::string(what) + " of " + behaviour.typeName() + " on \"" +
                   behaviour.sceneObject().path() +
                   "\" failed: " + DescribeException(std::current_exception()));
    }
}

void SceneManager::InsertLive(Behaviour& behaviour) {
    auto it = std::upper_bound(_live.begin(), _live.end(), &behaviour, RunsBefore);
    _live.insert(it, &behaviour);
}

void SceneManager::RemoveLive(Behaviour& behaviour) {
    _live.erase(std::remove(_live.begin(), _live.end(), &behaviour), _live.end());
    _pendingStart.erase(std::remove(_pendingStart.begin(), _pendingStart.end(), &behaviour),
                        _pendingStart.end());
}

void SceneManager::Awaken(Behaviour& behaviour) {
    if (behaviour._awoken || behaviour._destroyed) {
        return;
    }
    behaviour._awoken = true;
    InsertLive(behaviour);
    Invoke(behaviour, "Awake", &Behaviour::Awake);
}

void SceneManager::Enable(Behaviour& behaviour) {
    if (behaviour._onEnableDelivered || !behaviour.isActiveAndEnabled() || behaviour._destroyPending) {
        return;
    }
    behaviour._onEnableDelivered = true;
    if (!behaviour._started && !behaviour._startPending) {
        behaviour._startPending = true;
        _pendingStart.push_back(&behaviour);
    }
    Invoke(behaviour, "OnEnable", &Behaviour::OnEnable);
}

void SceneManager::Disable(Behaviour& behaviour) {
    if (!behaviour._onEnableDelivered) {
        return;
    }
    behaviour._onEnableDelivered = false;
    Invoke(behaviour, "OnDisable", &Behaviour::OnDisable);
}

void SceneManager::CollectTree(SceneObject& root, std::vector<SceneObject*>& out, bool activeOnly) const {
    if (activeOnly && !root._activeSelf) {
        return;
    }
    out.push_back(&root);
    for (int i = 0; i < root.transform().childCount(); ++i) {
        CollectTree(root.transform().GetChild(i)->sceneObject(), out, activeOnly);
    }
}

void SceneManager::ActivateTree(SceneObject& root) {
    if (!IsLive(root) || !root.activeInHierarchy()) {
        return;
    }
    std::vector<SceneObject*> objects;
    CollectTree(root, objects, true);
    std::vector<Behaviour*> behaviours;
    for (SceneObject* object : objects) {
        for (const auto& behaviour : object->_behaviours) {
            behaviours.push_back(behaviour.get());
        }
    }
    // Execution order holds for Awake and OnEnable too; ties keep hierarchy order.
    std::stable_sort(behaviours.begin(), behaviours.end(), [](const Behaviour* a, const Behaviour* b) {
        return SceneLifecycle::Order(*a) < SceneLifecycle::Order(*b);
    });
    for (Behaviour* behaviour : behaviours) {
        // Earlier calls may have deactivated or destroyed parts of the tree.
        if (behaviour->_destroyed || !behaviour->_sceneObject->activeInHierarchy() ||
            !IsLive(*behaviour->_sceneObject)) {
            continue;
        }
        Awaken(*behaviour);
        Enable(*behaviour);
    }
}

void SceneManager::DeactivateTree(SceneObject& root) {
    std::vector<SceneObject*> objects;
    CollectTree(root, objects, false);
    for (SceneObject* object : objects) {
        for (const auto& behaviour : object->_behaviours) {
            // An inactive object's routines stop, enabled or not.
            behaviour->StopAllRoutines();
            if (!behaviour->isActiveAndEnabled()) {
                Disable(*behaviour);
            }
        }
    }
}

void SceneManager::OnBehaviourAdded(Behaviour& behaviour) {
    behaviour._sequence = _nextSequence++;
    behaviour._instanceId = _nextInstanceId++;
    SceneObject& object = behaviour.sceneObject();
    if (IsLive(object) && object.activeInHierarchy()) {
        Awaken(behaviour);
        Enable(behaviour);
    }
}

void SceneManager::OnActiveChanged(SceneObject& object, bool wasActive) {
    if (!IsLive(object)) {
        return;
    }
    const bool nowActive = object.activeInHierarchy();
    if (!wasActive && nowActive) {
        ActivateTree(object);
    } else if (wasActive && !nowActive) {
        DeactivateTree(object);
    }
}

void SceneManager::OnEnabledChanged(Behaviour& behaviour) {
    if (!IsLive(behaviour.sceneObject()) || !behaviour._awoken) {
        return;
    }
    if (behaviour.isActiveAndEnabled()) {
        Enable(behaviour);
    } else {
        Disable(behaviour);
    }
}

void SceneManager::FlushStarts() {
    if (_pendingStart.empty()) {
        return;
    }
    std::vector<Behaviour*> pending = std::move(_pendingStart);
    _pendingStart.clear();
    std::stable_sort(pending.begin(), pending.end(), RunsBefore);
    std::vector<std::weak_ptr<char>> alive;
    for (Behaviour* behaviour : pending) {
        alive.push_back(behaviour->lifeToken());
    }
    std::vector<Behaviour*> later;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (alive[i].expired()) {
            continue;
        }
        Behaviour& behaviour = *pending[i];
        if (behaviour._started || behaviour._destroyed) {
            continue;
        }
        if (!behaviour.isActiveAndEnabled() || behaviour._destroyPending) {
            later.push_back(&behaviour); // starts when it is first active and enabled again
            continue;
        }
        behaviour._started = true;
        behaviour._startPending = false;
        Invoke(behaviour, "Start", &Behaviour::Start);
    }
    // Behaviours enabled during these Starts are in _pendingStart again and start next pass.
    _pendingStart.insert(_pendingStart.begin(), later.begin(), later.end());
}

void SceneManager::Snapshot(const std::vector<Behaviour*>& behaviours) {
    _passBuffer.assign(behaviours.begin(), behaviours.end());
    _passAlive.resize(_passBuffer.size());
    for (std::size_t i = 0; i < _passBuffer.size(); ++i) {
        _passAlive[i] = _passBuffer[i]->lifeToken();
    }
}

template <class Call>
void SceneManager::RunPass(const char* passName, Call call) {
    CallLive(passName, true, call);
}

template <class Call>
void SceneManager::Broadcast(const char* what, Call call) {
    CallLive(what, false, call);
}

template <class Call>
void SceneManager::CallLive(const char* what, bool startedOnly, Call call) {
    // A snapshot: behaviours added during the pass wait for the next one (they need Start first).
    Snapshot(_live);
    for (std::size_t i = 0; i < _passBuffer.size(); ++i) {
        Behaviour* behaviour = _passBuffer[i];
        if (_passAlive[i].expired() || !behaviour->isActiveAndEnabled() ||
            (startedOnly && (!behaviour->_started || behaviour->_destroyPending))) {
            continue;
        }
        try {
            call(*behaviour);
        } catch (...) {
            Log::Error(std::string(what) + " of " + behaviour->typeName() + " on \"" +
                       behaviour->sceneObject().path() +
                       "\" failed: " + DescribeException(std::current_exception()));
        }
    }
}

void SceneManager::RunFixedUpdate() {
    FlushStarts();
    RunPass("FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
}

void SceneManager::RunUpdate() {
    FlushStarts();
    RunPass("Update", [](Behaviour& b) { b.Update(); });
}

void SceneManager::RunLateUpdate() {
    RunPass("LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
}

void SceneManager::RunPendingBehaviourDestroys() {
    // By index: OnDestroy may destroy more.
    for (std::size_t i = 0; i < _pendingBehaviourDestroys.size(); ++i) {
        // Not a structured binding: clang 14 (the fuzz build) cannot capture one in a lambda.
        const int objectId = _pendingBehaviourDestroys[i].first;
        Behaviour* const behaviour = _pendingBehaviourDestroys[i].second;
        auto it = _objects.find(objectId);
        if (it == _objects.end()) {
            continue; // went with its object
        }
        const auto& list = it->second->_behaviours;
        if (std::any_of(list.begin(), list.end(), [&](const auto& b) { return b.get() == behaviour; })) {
            DestroyBehaviourNow(*behaviour);
        }
    }
    _pendingBehaviourDestroys.clear();
}

void SceneManager::RunEndOfFrame() {
    RunPendingBehaviourDestroys();
    for (std::size_t i = 0; i < _pendingObjectDestroys.size(); ++i) {
        auto it = _objects.find(_pendingObjectDestroys[i]);
        if (it != _objects.end() && !it->second->_destroyed) {
            DestroyObjectNow(*it->second);
        }
        RunPendingBehaviourDestroys();
    }
    _pendingObjectDestroys.clear();
}

void SceneManager::NotifyApplicationPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void SceneManager::NotifyApplicationFocus(bool focused) {
    Broadcast("OnApplicationFocus", [focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void SceneManager::NotifyApplicationQuit() {
    Broadcast("OnApplicationQuit", [](Behaviour& b) { b.OnApplicationQuit(); });
}

SceneManager::RoutineFaultHandler SceneManager::SetRoutineFaultHandler(RoutineFaultHandler handler) {
    RoutineFaultHandler previous = std::move(_routineFaultHandler);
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

// ---------------------------------------------------------------- destroy

void SceneManager::Destroy(SceneObject& object) {
    if (object.isDestroyed()) {
        return;
    }
    if (object._isTemplate && !object._scene) {
        throw std::logic_error("Destroy: \"" + object.path() +
                               "\" is a template; destroy its copies instead");
    }
    std::vector<SceneObject*> tree;
    CollectTree(object, tree, false);
    for (SceneObject* member : tree) {
        member->_destroyPending = true;
        for (const auto& behaviour : member->_behaviours) {
            behaviour->_destroyPending = true;
        }
    }
    _pendingObjectDestroys.push_back(object._instanceId);
}

void SceneManager::Destroy(Behaviour& behaviour) {
    if (behaviour.isDestroyed()) {
        return;
    }
    behaviour._destroyPending = true;
    _pendingBehaviourDestroys.emplace_back(behaviour.sceneObject()._instanceId, &behaviour);
}

void SceneManager::DestroyImmediate(SceneObject& object) {
    if (!object._destroyed) {
        DestroyObjectNow(object);
    }
}

void SceneManager::DestroyBehaviourNow(Behaviour& behaviour) {
    if (behaviour._destroyed) {
        return;
    }
    SceneObject& object = behaviour.sceneObject();
    behaviour.StopAllRoutines();
    Disable(behaviour);
    behaviour._destroyed = true;
    if (behaviour._awoken) {
        Invoke(behaviour, "OnDestroy", &Behaviour::OnDestroy);
    }
    RemoveLive(behaviour);
    behaviour._life.reset();
    auto& list = object._behaviours;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& b) { return b.get() == &behaviour; });
    if (it != list.end()) {
        std::unique_ptr<Behaviour> owned = std::move(*it);
        list.erase(it);
    }
}

void SceneManager::DestroyObjectNow(SceneObject& object) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree, false);
    for (SceneObject* member : tree) {
        member->_destroyPending = true;
    }
    // OnDisable for what was enabled, then OnDestroy for what was awake, parents first.
    for (SceneObject* member : tree) {
        for (const auto& behaviour : member->_behaviours) {
            behaviour->StopAllRoutines();
            Disable(*behaviour);
        }
    }
    for (SceneObject* member : tree) {
        for (const auto& behaviour : member->_behaviours) {
            if (behaviour->_destroyed) {
                continue;
            }
            behaviour->_destroyed = true;
            if (behaviour->_awoken) {
                Invoke(*behaviour, "OnDestroy", &Behaviour::OnDestroy);
            }
        }
    }
    FreeObject(object);
}

void SceneManager::FreeObject(SceneObject& object) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree, false);
    for (SceneObject* member : tree) {
        member->_destroyed = true;
        member->_life.reset();
        for (const auto& behaviour : member->_behaviours) {
            behaviour->StopAllRoutines();
            behaviour->_destroyed = true;
            behaviour->_life.reset();
            RemoveLive(*behaviour);
        }
    }
    Transform& transform = object.transform();
    if (transform.parent()) {
        transform.DetachFromParent();
    } else if (object._scene) {
        auto& roots = object._scene->_roots;
        roots.erase(std::remove(roots.begin(), roots.end(), &object), roots.end());
    }
    // Children first, so no freed object is ever reached through a parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* member = *it;
        member->transform()._children.clear();
        _objects.erase(member->_instanceId);
    }
}

// ---------------------------------------------------------------- scenes

std::unique_ptr<Scene> SceneManager::MakeScene(const std::string& name, const std::string& file) {
    int buildIndex = -1;
    try {
        buildIndex = _assets->BuildIndexOf(name);
    } catch (const std::exception&) {
        // A malformed build list is reported when it is loaded by index.
    }
    return std::make_unique<Scene>(*this, name, file, buildIndex);
}

Scene& SceneManager::AdoptScene(std::unique_ptr<Scene> scene) {
    Scene& adopted = *scene;
    _scenes.push_back(std::move(scene));
    if (!_activeScene) {
        _activeScene = &adopted;
    }
    return adopted;
}

Scene& SceneManager::LoadScene(const std::string& name) {
    const std::string text = _assets->ReadSceneText(name);
    return LoadSceneFromString(name, text, _assets->ScenePath(name));
}

Scene& SceneManager::LoadSceneFromString(const std::string& name, std::string_view json,
                                         const std::string& file) {
    const std::string label = file.empty() ? name + ".json" : file;
    std::vector<SceneObject*> roots = detail::BuildSceneObjects(*this, json, label);
    Scene& scene = AdoptScene(MakeScene(name, label));
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> tree;
        CollectTree(*root, tree, false);
        for (SceneObject* member : tree) {
            member->_isTemplate = false;
        }
        AttachRoot(*root, &scene);
    }
    // Awake/OnEnable across the whole scene in execution order, as if it were one tree.
    std::vector<Behaviour*> behaviours;
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> tree;
        CollectTree(*root, tree, true);
        for (SceneObject* member : tree) {
            for (const auto& behaviour : member->_behaviours) {
                behaviours.push_back(behaviour.get());
            }
        }
    }
    std::stable_sort(behaviours.begin(), behaviours.end(), [](const Behaviour* a, const Behaviour* b) {
        return SceneLifecycle::Order(*a) < SceneLifecycle::Order(*b);
    });
    std::vector<std::weak_ptr<char>> alive;
    for (Behaviour* behaviour : behaviours) {
        alive.push_back(behaviour->lifeToken());
    }
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (alive[i].expired()) {
            continue;
        }
        Behaviour* behaviour = behaviours[i];
        if (behaviour->_destroyed || !behaviour->_sceneObject->activeInHierarchy() ||
            !IsLive(*behaviour->_sceneObject)) {
            continue;
        }
        Awaken(*behaviour);
        Enable(*behaviour);
    }
    return scene;
}

void SceneManager::UnloadScene(Scene& scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == _scenes.end()) {
        return;
    }
    // Roots may be destroyed or added while OnDestroy runs: take them one at a time.
    while (!scene._roots.empty()) {
        DestroyObjectNow(*scene._roots.front());
    }
    scene._loaded = false;
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(std::find_if(_scenes.begin(), _scenes.end(), [&](const auto& s) { return !s; }));
    if (_activeScene == &scene) {
        _activeScene = _scenes.empty() ? nullptr : _scenes.front().get();
    }
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene& scene) {
    for (const auto& loaded : _scenes) {
        if (loaded.get() == &scene) {
            _activeScene = &scene;
            return true;
        }
    }
    return false;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene && SetActiveScene(*scene);
}

Task<> SceneManager::LoadSceneAsync(std::string name) {
    // Loads happen between frames, never in the middle of a pass.
    co_await EndOfFrame();
    try {
        LoadScene(name);
    } catch (const std::exception& e) {
        Log::Error(std::string("LoadSceneAsync: ") + e.what());
        throw;
    }
    co_await NextFrame();
}

Task<> SceneManager::LoadSceneAsync(int buildIndex) {
    const std::vector<std::string>& scenes = _assets->BuildScenes();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        const std::string message = "LoadSceneAsync: build index " + std::to_string(buildIndex) +
                                    " is not in " + _assets->BuildListPath() + " (" +
                                    std::to_string(scenes.size()) + " scenes)";
        Log::Error(message);
        return Task<>::FromException(std::make_exception_ptr(std::out_of_range(message)));
    }
    return LoadSceneAsync(scenes[buildIndex]);
}

Task<> SceneManager::UnloadSceneAsync(std::string name) {
    co_await EndOfFrame();
    Scene* scene = GetSceneByName(name);
    if (!scene) {
        const std::string message = "UnloadSceneAsync: scene \"" + name + "\" is not loaded";
        Log::Error(message);
        throw std::invalid_argument(message);
    }
    UnloadScene(*scene);
    co_await NextFrame();
}

void SceneManager::ForgetTemplate(SceneObject& root) {
    FreeObject(root);
}

// ---------------------------------------------------------------- instantiate

SceneObject& SceneManager::CloneTree(const SceneObject& original,
                                     std::unordered_map<const Reflectable*, Reflectable*>& map) {
    SceneObject& copy = NewObject(original._name, true);
    map[&original] = &copy;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._activeSelf = original._activeSelf;
    copy._entityLink = {};
    copy._transform._localPosition = original._transform._localPosition;
    copy._transform._localRotation = original._transform._localRotation;
    copy._transform._localScale = original._transform._localScale;
    copy._transform.Invalidate();
    for (const auto& behaviour : original._behaviours) {
        if (behaviour->_destroyed) {
            continue;
        }
        const TypeInfo* type = behaviour->_type;
        if (!type || !type->canCreate()) {
            throw std::logic_error("Instantiate: " + behaviour->ToString() +
                                   " cannot be copied: its type is not registered with a factory");
        }
        std::unique_ptr<Reflectable> made = type->Create();
        auto* clone = dynamic_cast<Behaviour*>(made.get());
        made.release();
        std::unique_ptr<Behaviour> owned(clone);
        for (const FieldInfo& field : type->fields()) {
            field.type().Copy(field.Address(type->Self(*clone)), field.Address(type->Self(*behaviour)));
        }
        clone->_enabled = behaviour->_enabled;
        map[behaviour.get()] = clone;
        copy.AddBehaviour(std::move(owned), type);
    }
    for (int i = 0; i < original._transform.childCount(); ++i) {
        SceneObject& child = CloneTree(original._transform.GetChild(i)->sceneObject(), map);
        child._transform.AttachTo(&copy._transform, copy._transform.childCount());
    }
    return copy;
}

namespace {

void Remap(const ValueType& type, void* value,
           const std::unordered_map<const Reflectable*, Reflectable*>& map) {
    switch (type.kind()) {
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef: {
        const auto& reference = static_cast<const ReferenceType&>(type);
        Reflectable* target = reference.Get(value);
        auto it = target ? map.find(target) : map.end();
        if (it != map.end()) {
            reference.Assign(value, it->second);
        }
        return;
    }
    case ValueKind::List: {
        const auto& list = static_cast<const ListType&>(type);
        const ValueKind element = list.element().kind();
        if (element != ValueKind::ObjectRef && element != ValueKind::ComponentRef &&
            element != ValueKind::List && element != ValueKind::Struct) {
            return;
        }
        for (std::size_t i = 0; i < list.Size(value); ++i) {
            Remap(list.element(), list.At(value, i), map);
        }
        return;
    }
    case ValueKind::Struct: {
        if (const TypeInfo* info = static_cast<const StructType&>(type).info()) {
            for (const FieldInfo& field : info->fields()) {
                Remap(field.type(), field.Address(value), map);
            }
        }
        return;
    }
    default:
        return;
    }
}

} // namespace

SceneObject& SceneManager::Instantiate(const SceneObject& original, Transform* parent, bool startInactive) {
    if (original._destroyed) {
        throw std::logic_error("Instantiate: the original \"" + original._name + "\" is destroyed");
    }
    if (!parent && !_activeScene) {
        throw std::logic_error("Instantiate \"" + original._name + "\": no scene is loaded");
    }
    std::unordered_map<const Reflectable*, Reflectable*> map;
    SceneObject* copyPointer = nullptr;
    try {
        copyPointer = &CloneTree(original, map);
    } catch (...) {
        for (auto& [from, to] : map) {
            if (auto* object = dynamic_cast<SceneObject*>(to); object && !object->transform().parent()) {
                FreeObject(*object);
            }
        }
        throw;
    }
    SceneObject& copy = *copyPointer;
    // References into the copied tree point into the copy; those leaving it stay as they were.
    for (auto& [from, to] : map) {
        auto* behaviour = dynamic_cast<Behaviour*>(to);
        if (!behaviour) {
            continue;
        }
        const TypeInfo* type = behaviour->_type;
        for (const FieldInfo& field : type->fields()) {
            Remap(field.type(), field.Address(type->Self(*behaviour)), map);
        }
    }
    if (startInactive) {
        copy._activeSelf = false;
    }
    std::vector<SceneObject*> tree;
    CollectTree(copy, tree, false);
    for (SceneObject* member : tree) {
        member->_isTemplate = false;
    }
    if (parent) {
        copy._transform.AttachTo(parent, parent->childCount());
        SetScene(copy, parent->sceneObject()._scene);
        if (parent->sceneObject()._isTemplate) {
            for (SceneObject* member : tree) {
                member->_isTemplate = true;
            }
        }
        copy._transform.Invalidate();
    } else {
        AttachRoot(copy, _activeScene);
    }
    ActivateTree(copy);
    return copy;
}

SceneObject& SceneManager::Instantiate(const SceneObject& original, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent, bool startInactive) {
    // Placed before activation, so Awake sees the final pose.
    SceneObject& copy = Instantiate(original, parent, true);
    copy.transform().SetPositionAndRotation(position, rotation);
    if (!startInactive && original._activeSelf) {
        copy.SetActive(true);
    }
    return copy;
}

SceneObject& SceneManager::Instantiate(const TemplateRef& original, Transform* parent, bool startInactive) {
    return Instantiate(_assets->GetTemplate(original.name()), parent, startInactive);
}

SceneObject& SceneManager::Instantiate(const TemplateRef& original, const glm::vec3& position,
                                       const glm::quat& rotation, Transform* parent, bool startInactive) {
    return Instantiate(_assets->GetTemplate(original.name()), position, rotation, parent, startInactive);
}

SceneObject& Instantiate(const SceneObject& original, Transform* parent) {
    return SceneManager::Require().Instantiate(original, parent);
}

SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return SceneManager::Require().Instantiate(original, position, rotation, parent);
}

SceneObject& Instantiate(const TemplateRef& original, Transform* parent) {
    return SceneManager::Require().Instantiate(original, parent);
}

SceneObject& Instantiate(const TemplateRef& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent) {
    return SceneManager::Require().Instantiate(original, position, rotation, parent);
}

void Destroy(SceneObject& object) {
    object.manager().Destroy(object);
}

void Destroy(Behaviour& behaviour) {
    behaviour.sceneObject().manager().Destroy(behaviour);
}

SceneObject& TemplateRef::Get() const {
    if (_name.empty()) {
        throw std::logic_error("TemplateRef: no template is set");
    }
    return SceneManager::Require().assets().GetTemplate(_name);
}

} // namespace Quillon
