#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

// A behaviour of which one instance is reachable class-wide: class Timer : public Manager<Timer>.
// A second one destroys its own object when it awakes. Derived classes set themselves up in
// Initialize(); if they override Awake, OnDestroy or OnApplicationQuit they call these first.
template <class T>
class Manager : public Behaviour {
public:
    // The stored instance; until one is cached, looks for one in the loaded scenes each time.
    static T* Instance() {
        if (!_isInstanceCached) {
            Instance(Quillon::FindObjectOfType<T>());
        }
        return _instance;
    }
    static void Instance(T* value) {
        _instance = value;
        _isInstanceCached = value != nullptr;
    }
    // Whether an instance is stored; never searches.
    static bool HasInstance() { return _instance != nullptr; }

protected:
    virtual void Initialize() {}

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (_instance && _instance != self) {
            sceneObject().manager().Destroy(sceneObject());
            return;
        }
        Instance(self);
        Initialize();
    }
    void OnDestroy() override {
        if (_instance == static_cast<T*>(this)) {
            Instance(nullptr);
        }
    }
    void OnApplicationQuit() override { Instance(nullptr); }

private:
    static inline T* _instance = nullptr;
    static inline bool _isInstanceCached = false;
};

} // namespace Quillon
