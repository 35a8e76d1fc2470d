#pragma once

#include "platform/async/Task.h"
#include "platform/reflect/Reflectable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quillon {

class Collider;   // physics module
struct Collision; // physics module
class SceneObject;
class Transform;
class TypeInfo;

// A component on a scene object. Its type is registered in the type registry (QUILLON_REFLECT) so it
// loads from scene files by name. Lifecycle: Awake (once, when its object first becomes active in
// the hierarchy), OnEnable/OnDisable (on every change of isActiveAndEnabled), Start (once, before its
// first FixedUpdate or Update), FixedUpdate, Update, LateUpdate, OnDestroy.
class Behaviour : public Reflectable {
public:
    Behaviour();
    ~Behaviour() override;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions note that the behaviour has nothing to do in that pass, and the scene
    // stops calling it there: an override never calls them.
    virtual void FixedUpdate() { _idlePasses |= kIdleFixedUpdate; }
    virtual void Update() { _idlePasses |= kIdleUpdate; }
    virtual void LateUpdate() { _idlePasses |= kIdleLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& other) {}
    // Stay reports come every step for every pair still touching: they reach only behaviours that
    // ask for them here (as an engine calls only the handlers a script defines).
    virtual bool ReceivesStayContacts() const { return false; }
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

    // A named message (SendMessage); return true when this behaviour handles `name`.
    virtual bool HandleMessage(const std::string& name) { return false; }

    SceneObject& sceneObject() const { return *_sceneObject; }
    Transform& transform() const;
    bool enabled() const { return _enabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;
    // True once Destroy has taken effect or is pending for this behaviour or its object.
    bool isDestroyed() const { return _destroyPending || _destroyed; }
    int instanceId() const { return _instanceId; }

    // The registered type, or null for a type added in code without registration.
    const TypeInfo* type() const { return _type; }
    const std::string& typeName() const;
    // "<object name> (<type name>)"
    std::string ToString() const;

    // Takes over a running task: it is stopped (never resumed again) when this behaviour's object
    // becomes inactive or the behaviour is destroyed. Throws when the object is inactive (the task
    // is stopped first). Returns the task.
    Task<> StartRoutine(Task<> routine);
    void StopRoutine(const Task<>& routine);
    void StopAllRoutines();
    // Routines started here that are still running.
    std::size_t routineCount() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Becomes empty when the behaviour is destroyed; what Ref<T> watches.
    const std::shared_ptr<char>& lifeToken() const { return _life; }

private:
    friend class SceneObject;
    friend class SceneManager;
    friend class SceneLifecycle;

    SceneObject* _sceneObject = nullptr;
    const TypeInfo* _type = nullptr;
    std::shared_ptr<char> _life;
    mutable std::string _unregisteredName;
    std::vector<Task<>> _routines;
    std::int64_t _sequence = 0; // creation order, the tie-break of the execution order
    int _executionOrder = 0;
    int _instanceId = 0;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableDelivered = false; // OnEnable called without the matching OnDisable yet
    bool _startPending = false;
    bool _started = false;
    bool _destroyPending = false;
    bool _destroyed = false;
    static constexpr std::uint8_t kIdleFixedUpdate = 1;
    static constexpr std::uint8_t kIdleUpdate = 2;
    static constexpr std::uint8_t kIdleLateUpdate = 4;
    std::uint8_t _idlePasses = 0; // passes whose base (empty) version ran
};

} // namespace Quillon

#include "platform/scene/SceneObject.h"
