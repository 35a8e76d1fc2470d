#pragma once

#include "platform/async/ActiveLoop.h"
#include "platform/async/Task.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateRef.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Quillon {

class Behaviour;
class SceneObject;
class Transform;
namespace internal {
class SceneManagerAccess;
}

// Owns every scene object, the loaded scenes and the behaviours' lifecycle. The loop calls the
// Run* passes; behaviours reach theirs through their scene object, services get it injected, and
// the free functions below use the active one (ActiveLoop).
class SceneManager {
public:
    explicit SceneManager(std::string assetRoot = "assets");
    ~SceneManager(); // destroys every scene (OnDisable/OnDestroy run)
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    AssetDatabase& assets() { return *_assets; }

    // --- scenes ---
    // Loads a scene additively at the end of this frame; the task completes in the next frame
    // (after the new behaviours' Start). Faults (and logs) when the scene is missing or malformed.
    Task<> LoadSceneAsync(std::string name);
    Task<> LoadSceneAsync(int buildIndex);
    // Destroys the scene's objects at the end of this frame; completes in the next frame.
    Task<> UnloadSceneAsync(std::string name);
    // Loads now: the file of that name, or JSON text labelled `file` in messages. Awake/OnEnable run
    // before these return. Throws SceneLoadError; nothing of a failed load stays.
    Scene& LoadScene(const std::string& name);
    Scene& LoadSceneFromString(const std::string& name, std::string_view json, const std::string& file = "");
    // Unloads now.
    void UnloadScene(Scene& scene);

    int sceneCount() const { return static_cast<int>(_scenes.size()); }
    Scene& GetSceneAt(int index) const { return *_scenes.at(index); }
    Scene* GetSceneByName(std::string_view name) const;
    // The scene new objects go to; the first loaded scene until SetActiveScene says otherwise.
    Scene* activeScene() const { return _activeScene; }
    // False when the scene is not loaded.
    bool SetActiveScene(Scene& scene);
    bool SetActiveScene(std::string_view name);

    // --- objects ---
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A deep copy of an object or template (behaviours with their designer fields); references
    // inside the copied tree point into the copy. Under `parent` (local values kept) or a root of the
    // active scene. Awake/OnEnable run at once unless `startInactive` (then the copy's root is
    // inactive: inject, then SetActive(true)).
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr,
                             bool startInactive = false);
    SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position,
                             const glm::quat& rotation, Transform* parent = nullptr,
                             bool startInactive = false);
    SceneObject& Instantiate(const TemplateRef& original, Transform* parent = nullptr,
                             bool startInactive = false);
    SceneObject& Instantiate(const TemplateRef& original, const glm::vec3& position,
                             const glm::quat& rotation, Transform* parent = nullptr,
                             bool startInactive = false);
    // Destroyed at the end of the frame (with its children); OnDisable/OnDestroy run then.
    void Destroy(SceneObject& object);
    void Destroy(Behaviour& behaviour);
    void DestroyImmediate(SceneObject& object);
    SceneObject* FindObjectByInstanceId(int id) const;
    // The first live object with this name at any depth, searching loaded scenes in order.
    SceneObject* FindObjectByName(std::string_view name) const;
    std::size_t objectCount() const { return _objects.size(); } // including templates

    // Live behaviours of type T (active and enabled only unless includeInactive), in execution order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // --- the loop's passes ---
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // Deferred destroys.
    void RunEndOfFrame();
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();

    // Live behaviours in execution order (the order passes call them).
    const std::vector<Behaviour*>& liveBehaviours() const { return _live; }

    // Called with the failing routine's owner and exception; the default logs
    // "Routine of <Type> on "<path>" failed: <what>". Returns the previous handler.
    using RoutineFaultHandler = std::function<void(Behaviour&, std::exception_ptr)>;
    RoutineFaultHandler SetRoutineFaultHandler(RoutineFaultHandler handler);

private:
    friend class internal::SceneManagerAccess;

    SceneObject& NewObject(std::string name, bool isTemplate);
    void ForgetTemplate(SceneObject& root);

    void AttachRoot(SceneObject& object, Scene* scene, int index = -1);
    // Takes the object off its parent's children, or off its scene's roots.
    void Unlink(SceneObject& object);
    void Reparent(SceneObject& object, Transform* parent);
    int RootIndexOf(const SceneObject& object) const;
    void SetRootIndex(SceneObject& object, int index);
    void OnBehaviourAdded(Behaviour& behaviour);
    void OnActiveChanged(SceneObject& object, bool wasActive);
    void OnEnabledChanged(Behaviour& behaviour);
    // Activates a freshly built tree (Awake, OnEnable) if it is live and active.
    void ActivateTree(SceneObject& root);
    void ReportRoutineFault(Behaviour& behaviour, std::exception_ptr error);
    std::unique_ptr<Scene> MakeScene(const std::string& name, const std::string& file);
    Scene& AdoptScene(std::unique_ptr<Scene> scene);

    void Awaken(Behaviour& behaviour);
    void Enable(Behaviour& behaviour);
    void Disable(Behaviour& behaviour);
    void DeactivateTree(SceneObject& root);
    void CollectTree(SceneObject& root, std::vector<SceneObject*>& out, bool activeOnly) const;
    void FlushStarts();
    void InsertLive(Behaviour& behaviour);
    void RemoveLive(Behaviour& behaviour);
    void DestroyObjectNow(SceneObject& object);
    void DestroyBehaviourNow(Behaviour& behaviour);
    void RunPendingBehaviourDestroys();
    void FreeObject(SceneObject& object);
    void SetScene(SceneObject& object, Scene* scene);
    bool IsLive(const SceneObject& object) const;
    SceneObject& CloneTree(const SceneObject& original,
                           std::unordered_map<const Reflectable*, Reflectable*>& map);
    template <class Call>
    void Broadcast(const char* what, Call call);
    // Calls every live, active and enabled behaviour (and, for passes, only started ones that
    // are not being destroyed), logging what a call throws.
    // The behaviours one kind of pass calls, as of the last change of _live.
    struct PassSnapshot {
        std::vector<Behaviour*> behaviours;
        std::vector<std::weak_ptr<char>> alive; // DestroyImmediate may free behaviours mid-pass
        std::uint64_t version = ~std::uint64_t{0};
    };
    enum PassKind { FixedUpdatePass, UpdatePass, LateUpdatePass, BroadcastPass, PassKindCount };
    template <class Call>
    void CallLive(PassKind kind, const char* what, bool startedOnly, Call call);
    // Leaves out behaviours known to do nothing in the pass (`idleBit` of their idle passes).
    PassSnapshot& Snapshot(PassKind kind, std::uint8_t idleBit);
    void Invoke(Behaviour& behaviour, const char* what, void (Behaviour::*method)());

    std::unique_ptr<AssetDatabase> _assets;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::unordered_map<int, std::unique_ptr<SceneObject>> _objects;
    std::vector<Behaviour*> _live;
    std::uint64_t _liveVersion = 0; // bumped whenever _live changes
    PassSnapshot _passes[PassKindCount];
    std::vector<Behaviour*> _pendingStart;
    std::vector<int> _pendingObjectDestroys; // instance ids: an earlier destroy may free a later one
    std::vector<std::pair<int, Behaviour*>> _pendingBehaviourDestroys; // with their object's id
    RoutineFaultHandler _routineFaultHandler;
    int _nextInstanceId = 1;
    std::int64_t _nextSequence = 0;
    bool _shuttingDown = false;
    ActiveLoop::Scope _active{*this};
};

// The design's static calls, on the active manager (ActiveLoop).
SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
SceneObject& Instantiate(const TemplateRef& original, Transform* parent = nullptr);
SceneObject& Instantiate(const TemplateRef& original, const glm::vec3& position, const glm::quat& rotation,
                         Transform* parent = nullptr);
void Destroy(SceneObject& object);
void Destroy(Behaviour& behaviour);
// Null when no manager is active.
template <class T>
T* FindObjectOfType(bool includeInactive = false);

} // namespace Quillon

#include "platform/scene/SceneObject.h"

namespace Quillon {

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    for (Behaviour* behaviour : _live) {
        if (behaviour->isDestroyed() || (!includeInactive && !behaviour->isActiveAndEnabled())) {
            continue;
        }
        if (T* typed = dynamic_cast<T*>(behaviour)) {
            out.push_back(typed);
        }
    }
    return out;
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) const {
    for (Behaviour* behaviour : _live) {
        if (behaviour->isDestroyed() || (!includeInactive && !behaviour->isActiveAndEnabled())) {
            continue;
        }
        if (T* typed = dynamic_cast<T*>(behaviour)) {
            return typed;
        }
    }
    return nullptr;
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    SceneManager* scenes = ActiveLoop::scenes();
    return scenes != nullptr ? scenes->FindObjectOfType<T>(includeInactive) : nullptr;
}

} // namespace Quillon
